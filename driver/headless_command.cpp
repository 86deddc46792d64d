/*
 * Plays a script without a window: the arguments become options, the script is read and parsed,
 * the data folder is locked, and RunScript plays the steps with the settings gathered on the way.
 * The order matters, since what is made or emptied on disk for the run, such as the output
 * directory and the speech log, waits until the lock has been settled. The lock, the log and the
 * chapter store are locals of RunHeadlessCommand because the settings only borrow them, so they
 * must last until RunScript returns.
 */
#include "driver/headless_command.h"

#include <cstdio>
#include <memory>

#include "driver/already_open_screen.h"
#include "driver/data_directory.h"
#include "driver/folder_left_chapters.h"
#include "driver/whole_number.h"
#include "state/data_folder_lock.h"
#include "state/files/regular_file.h"

namespace korindel::driver {
namespace {

HeadlessOptionsOrError Error(std::string message) {
  return {std::nullopt, std::move(message)};
}

}  // namespace

// The length and both colons are checked first, so the cuts at 0, 3 and 6 stay inside the text.
// "01:02:03" gives 3600 + 120 + 3 = 3723 seconds, while "1:02:03" fails on its length and
// "24:00:00" on its hours.
std::optional<double> ParseTimeOfDay(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto hours = WholeNumber(text.substr(0, 2), 0, 23);
  const auto minutes = WholeNumber(text.substr(3, 2), 0, 59);
  const auto seconds = WholeNumber(text.substr(6, 2), 0, 59);
  if (!hours || !minutes || !seconds) return std::nullopt;
  return *hours * 3600.0 + *minutes * 60.0 + *seconds;
}

// Switches stand alone and the other options take the argument after them, whatever it looks like:
// in "--script --headless" the script file is named "--headless". An option given twice keeps its
// last value.
HeadlessOptionsOrError ParseHeadlessOptions(const std::vector<std::string_view>& args) {
  HeadlessOptions options;
  bool headless = false;
  bool read_aloud = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--headless") {
      headless = true;
      continue;
    }
    if (arg == "--champion") {
      options.settings.champion = true;
      continue;
    }
    if (arg == "--read-aloud") {
      read_aloud = true;
      continue;
    }
    if (arg == "--no-carry-on") {
      options.carry_on = false;
      continue;
    }
    // This list decides which names go on to take a value, and the last branch below takes
    // whatever is left to be --start. A new option with a value needs both a place here and its
    // own branch, or it is refused as unknown or read as --start.
    if (arg != "--script" && arg != "--dir" && arg != "--out" && arg != "--clock" &&
        arg != "--date" && arg != "--start" && arg != "--speech-log") {
      return Error("unknown argument '" + std::string(arg) + "'");
    }
    if (i + 1 == args.size()) return Error(std::string(arg) + " needs a value");
    const std::string_view value = args[++i];
    if (arg == "--script") {
      options.script_file = value;
    } else if (arg == "--dir") {
      options.settings.data_directory = value;
      options.data_directory_named = true;
    } else if (arg == "--out") {
      options.settings.output_directory = value;
    } else if (arg == "--speech-log") {
      options.speech_log = value;
    } else if (arg == "--clock") {
      const auto start_s = ParseTimeOfDay(value);
      if (!start_s)
        return Error("--clock wants a time of day HH:MM:SS, not '" + std::string(value) + "'");
      options.settings.start_clock_s = *start_s;
    } else if (arg == "--date") {
      const auto date = ParseDate(value);
      if (!date) {
        return Error("--date wants a day from 1980-01-01 to 2099-12-31 as YYYY-MM-DD, not '" +
                     std::string(value) + "'");
      }
      options.settings.start_date = *date;
    } else {
      const auto digit = WholeNumber(value, 0, 9);
      // The length is checked as well, so "05" is refused however WholeNumber reads it.
      if (!digit || value.size() != 1) {
        return Error("--start wants a digit 0 to 9, not '" + std::string(value) + "'");
      }
      // The dispatch code is the character, not the number: 5 becomes '5'.
      options.settings.start_dispatch_code = '0' + *digit;
    }
  }
  // What the options need of each other can be judged only after the loop, as they may come in any
  // order.
  if (!headless) return Error("only --headless runs are built so far");
  if (options.script_file.empty()) return Error("--headless needs --script FILE");
  // Without a sound card a headless run can only write its speech down.
  if (read_aloud != !options.speech_log.empty()) {
    return Error("--read-aloud and --speech-log FILE go together in a headless run");
  }
  return {std::move(options), {}};
}

int RunHeadlessCommand(const std::vector<std::string_view>& args, const ProgramRegistry& registry,
                       const RunOutput& output) {
  const HeadlessOptionsOrError parsed = ParseHeadlessOptions(args);
  if (!parsed.options) {
    output.err("korindel-play: " + EscapedForTerminal(parsed.error) + "\n" +
               std::string(kHeadlessUsage));
    return kExitUsage;
  }
  const HeadlessOptions& options = *parsed.options;
  std::error_code error;
  // With an error code passed in, a folder that cannot be looked at counts as missing instead of
  // throwing.
  if (!std::filesystem::is_directory(options.settings.data_directory, error)) {
    output.err("korindel-play: the data directory " +
               EscapedForTerminal(options.settings.data_directory.string()) + " does not exist\n");
    return kExitUsage;
  }
  // The script is read whole before the folder is locked: a pipe whose
  // writer is slow never holds another sitting off the folder.
  std::string problem;
  const auto text = platform::ReadFileAsNamed(options.script_file, kMostScriptBytes, &problem);
  if (!text) {
    output.err("korindel-play: cannot read the script: " + EscapedForTerminal(problem) + "\n");
    return kExitUsage;
  }
  const ParsedScript script = ParseScript(*text);
  if (!script.ok()) {
    // The script's errors are all printed before giving up, so several mistakes can be mended at
    // once.
    for (const std::string& message : script.errors) {
      output.err(EscapedForTerminal(options.script_file.string()) + ": " + message + "\n");
    }
    return kExitUsage;
  }
  // One sitting per data folder, scripts included: held until the run ends.
  const std::filesystem::path& directory = options.settings.data_directory;
  // Either sitting or lock is filled, never both: a folder named with --dir is set up and locked
  // through SetUpDataFolder, any other is locked directly. The checks below therefore ask both.
  const std::optional<DataFolderSitting> sitting =
      options.data_directory_named ? std::optional<DataFolderSitting>(SetUpDataFolder(
                                         directory, ShippedDataDirectories(RunningProgram())))
                                   : std::nullopt;
  std::optional<state::DataFolderLock> lock;
  if (!sitting) lock.emplace(directory);
  // Empty when the folder is locked directly, and an empty optional equals no Readiness value, so
  // the comparisons below are then false.
  const auto outcome = sitting ? std::optional(sitting->readiness) : std::nullopt;
  if (sitting) {
    // Warnings come before the outcome is judged, so they are seen even when the run stops there.
    for (const std::string& warning : sitting->warnings)
      output.err("korindel-play: " + EscapedForTerminal(warning) + "\n");
  }
  if (outcome == DataFolderSitting::Readiness::kAlreadyOpen ||
      (lock && lock->outcome() == state::DataFolderLock::Outcome::kTakenElsewhere)) {
    output.err("korindel-play: " + EscapedForTerminal(directory.string()) + ": " +
               kAlreadyOpenLine + "\n");
    return kExitAlreadyOpen;
  }
  if (outcome == DataFolderSitting::Readiness::kCannotLock ||
      (lock && lock->outcome() == state::DataFolderLock::Outcome::kUnavailable)) {
    output.err("korindel-play: " +
               EscapedForTerminal(sitting ? sitting->problem : lock->problem()) + "\n");
    return kExitCannotLock;
  }
  if (outcome == DataFolderSitting::Readiness::kFailed) {
    output.err("korindel-play: " + EscapedForTerminal(sitting->problem) + "\n");
    return kExitUsage;
  }
  // Of the outcomes that get this far, kFailed ends the run; another one that is not kHeld is
  // reported and the run goes on.
  if (lock && lock->outcome() != state::DataFolderLock::Outcome::kHeld) {
    output.err("korindel-play: " + EscapedForTerminal(lock->problem()) + "\n");
    if (lock->outcome() == state::DataFolderLock::Outcome::kFailed) return kExitUsage;
  }
  // The error is not looked at, because the check that follows decides: a directory already there
  // will do, and a plain file of that name stops the run.
  std::filesystem::create_directories(options.settings.output_directory, error);
  if (!std::filesystem::is_directory(options.settings.output_directory, error)) {
    output.err("korindel-play: cannot make the output directory " +
               EscapedForTerminal(options.settings.output_directory.string()) + "\n");
    return kExitUsage;
  }
  RunSettings settings = options.settings;
  settings.data_folder_fd = sitting ? sitting->lock->folder_fd() : lock->folder_fd();
  // Opening with "w" empties an older log, so it waits until the folder and the output directory
  // are settled. A null pointer is never handed to fclose, as unique_ptr skips its deleter then.
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> speech_log(
      options.speech_log.empty() ? nullptr : std::fopen(options.speech_log.c_str(), "w"),
      &std::fclose);
  if (!options.speech_log.empty()) {
    if (!speech_log) {
      output.err("korindel-play: cannot write the speech log " +
                 EscapedForTerminal(options.speech_log.string()) + "\n");
      return kExitUsage;
    }
    // The callback holds the bare FILE pointer, so it must not be called after speech_log has
    // closed the file. It adds no line end of its own.
    settings.speech = [file = speech_log.get()](std::string_view line) {
      std::fwrite(line.data(), 1, line.size(), file);
    };
  }
  // Each chapter kept as it is played, in the data folder, as in the window.
  std::optional<FolderLeftChapters> left_chapters;
  // The store is declared outside this block so that the pointer put in the settings is still good
  // while RunScript plays.
  if (options.carry_on) {
    left_chapters.emplace(directory, settings.data_folder_fd);
    settings.left_chapters = &*left_chapters;
  }
  const RunReport report = RunScript(registry, script.steps, settings, output);
  switch (report.status) {
    case RunStatus::kCompleted:
      return kExitCompleted;
    case RunStatus::kFailed:
      return kExitFailed;
    case RunStatus::kNothingToRun:
      return kExitNothingToRun;
  }
  // Reached only by a status that none of the cases names, which counts as a failure.
  return kExitFailed;
}

}  // namespace korindel::driver
