/*
 * Runs the game, or one program of it, inside a window, from the command line to the exit code.
 * RunWindowGame and RunWindowProgram differ only in two functions they hand to RunInWindow: one
 * readies the hand-off block, the other runs the programs and says whether the window was closed.
 * RunInWindow does the rest in a fixed order: arguments, window, data folder, recorder, hand-off
 * file, programs, and then the closing work. Failures arrive there as exceptions and become a
 * message and an exit code.
 */
#include "driver/window_run.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "driver/already_open_screen.h"
#include "driver/chapter_keeper.h"
#include "driver/folder_left_chapters.h"
#include "driver/prepare_handoff.h"
#include "driver/problem_log.h"
#include "driver/run_programs.h"
#include "driver/script.h"
#include "driver/sitting_recorder.h"
#include "driver/window_module.h"
#include "machine/machine.h"
#include "machine/stop_running.h"
#include "state/handoff_block.h"

namespace korindel::driver {
namespace {

constexpr const char* kWindowTitle = "Korindel";

// One decimal place, so 12.34 becomes "12.3".
std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

void ReportTimings(const platform::HostTimings& timings, std::string_view name,
                   const RunOutput& output) {
  std::string report = std::string(name) + ": first picture " + Figure(timings.first_picture_ms) +
                       " ms after the start";
  // Without a key seen on the screen there is no average, and the division below would be by zero.
  // With 4 keys and 50 ms in total it gives 12.5 ms.
  if (timings.keys_shown > 0) {
    report += "; " + std::to_string(timings.keys_shown) + " keys seen on the screen, " +
              Figure(timings.total_key_to_picture_ms / timings.keys_shown) + " ms on average, " +
              Figure(timings.longest_key_to_picture_ms) + " ms at most";
  }
  output.err(report + "\n");
}

// A run's data folder, set up for this sitting; nothing (and the reason on
// err) when it cannot be had.
std::optional<DataFolderSitting> ReadyDataFolder(const WindowCommand& command,
                                                 const WindowRunPlace& place,
                                                 const RunOutput& output) {
  // A directory from --dir wins. The default is worked out from the environment that place
  // supplies, not from the process directly.
  const auto directory =
      command.data_directory ? command.data_directory : DefaultDataDirectory(place.environment);
  const std::string name(place.program_name);
  if (!directory) {
    output.err(name + ": there is no home directory to keep the player file in; give --dir DIR\n");
    return std::nullopt;
  }
  DataFolderSitting sitting = SetUpDataFolder(*directory, ShippedDataDirectories(place.program));
  // Only this state and a missing home directory return nothing. A folder that is open elsewhere
  // or cannot be locked is still returned, because RunInWindow shows the player a screen about it.
  if (sitting.readiness == DataFolderSitting::Readiness::kFailed) {
    output.err(name + ": " + EscapedForTerminal(sitting.problem) + "\n");
    return std::nullopt;
  }
  for (const std::string& warning : sitting.warnings) {
    output.err(name + ": " + EscapedForTerminal(warning) + "\n");
  }
  if (sitting.readiness == DataFolderSitting::Readiness::kCannotLock) {
    output.err(name + ": " + EscapedForTerminal(sitting.problem) + "\n");
  }
  if (sitting.readiness == DataFolderSitting::Readiness::kAlreadyOpen) {
    output.err(name + ": " + EscapedForTerminal(directory->string()) + ": " + kAlreadyOpenLine +
               "\n");
  }
  return sitting;
}

// What a run does inside the window; true when the window was closed in
// the middle of it.
// A keeper, when the chapters are kept as they are played.
using InsideWindow = std::function<bool(common::ProgramContext&, ChapterKeeper* keeper)>;

// Parses the command line, readies the data directory and the hand-off
// file, opens the window and runs inside it.
int RunInWindow(const std::vector<std::string_view>& args, const WindowRunPlace& place,
                const RunOutput& output,
                const std::function<void(state::HandoffFile&, bool made_new)>& prepare,
                const InsideWindow& inside) {
  const std::string name(place.program_name);
  const WindowCommandOrError parsed = ParseWindowCommand(args);
  if (!parsed.command) {
    // A wrong command line puts the usage on err with its own exit code, while --help puts the
    // same text on out and counts as done.
    output.err(name + ": " + parsed.error + "\n" + WindowUsage(name));
    return kWindowExitUsage;
  }
  const WindowCommand& command = *parsed.command;
  // Help and version are answered before a window is opened, so they need no display. Help wins
  // when both are given.
  if (command.show_help) {
    output.out(WindowUsage(name));
    return kWindowExitDone;
  }
  if (command.show_version) {
    output.out(name + " " + KORINDEL_VERSION + "\n");
    return kWindowExitDone;
  }
  // Adds the name but no line end, unlike the other messages here, so the text has to bring its
  // own.
  const auto warn = [&](std::string_view text) { output.err(name + ": " + std::string(text)); };
  try {
    // Thrown inside the try, so it ends like other failures: the message on err after the
    // program's name, and kWindowExitFailed.
    if (!place.open_window) throw std::runtime_error("this program has no window");
    const std::unique_ptr<platform::sdl::WindowFrontEnd> window =
        place.open_window({kWindowTitle, command.window, warn, place.started});
    // The window first: without a display nothing is made, not even the data folder.
    const auto sitting = ReadyDataFolder(command, place, output);
    if (!sitting) return kWindowExitFailed;
    const std::filesystem::path& directory = sitting->directory;
    const bool already_open = sitting->readiness == DataFolderSitting::Readiness::kAlreadyOpen;
    const bool cannot_lock = sitting->readiness == DataFolderSitting::Readiness::kCannotLock;
    platform::sdl::WindowFrontEnd& front_end = *window;
    // Declared after the window and before the recorder, since locals go in reverse order: the
    // recorder goes first, then the machine, and the window they both use goes last.
    platform::Machine machine(front_end);
    std::optional<SittingRecorder> recorder;
    if (command.record) {
      recorder.emplace(*command.record, front_end);
      // The recorder's constructor does not throw for a file it cannot write, so its problem is
      // turned into a failure here, before the sitting starts without a recording.
      if (!recorder->problem().empty()) throw std::runtime_error(recorder->problem());
      recorder->Attach(machine, front_end);
    }
    // The recorder is attached by now, so keys that come from this call on are recorded too.
    if (place.window_opened) place.window_opened(front_end);
    if (already_open || cannot_lock) {
      // The folder's files are not touched: a block of our own, in memory.
      state::HandoffBlock own_block;
      common::ProgramContext context{machine, own_block, directory, nullptr};
      AlreadyOpenScreen(cannot_lock ? AlreadyOpenScreen::Why::kCannotLock
                                    : AlreadyOpenScreen::Why::kOpenElsewhere)
          .Run(context);
      // The game was not played, so this is a failure whether the screen returns by itself or is
      // left by a closed window, which the StopRunning handler below turns into the same code.
      return kWindowExitFailed;
    }
    const std::filesystem::path handoff_path = directory / kHandoffFileName;
    std::error_code error;
    // Asked before the HandoffFile is constructed, so the answer is about the folder as this run
    // found it. A look that fails counts as not there.
    const bool made_new = !std::filesystem::exists(handoff_path, error);
    // The lock is there to use because the two states without one have returned above. The
    // descriptor belongs to the sitting, which is declared earlier and so outlives the files
    // opened through it.
    const int folder_fd = sitting->lock->folder_fd();
    state::HandoffFile handoff(handoff_path, folder_fd);
    state::DirectoryDisk disk(directory, folder_fd);
    state::PosixFolderFiles log_folder(directory, folder_fd);
    ParentTeller teller(name, output.err, &log_folder);
    if (!handoff.problem().empty()) {
      teller.Tell(handoff.problem() + "; the hand-off block is kept in memory");
    }
    // The block has to be ready before the programs run, because its byte 16 names the program to
    // start.
    prepare(handoff, made_new);
    common::ProgramContext context{machine, handoff, directory, &disk, teller.AsFunction()};
    // A sitting recorded for a bug report is one sitting: nothing carried on into it.
    std::optional<FolderLeftChapters> left_chapters;
    // Declared after left_chapters, so the store outlives the keeper that is built on it. Both
    // stay empty when chapters are not kept, and the programs then get a null keeper.
    std::optional<ChapterKeeper> keeper;
    if (command.carry_on && !command.record) {
      left_chapters.emplace(directory, folder_fd);
      keeper.emplace(front_end, *left_chapters);
    }
    const bool closed = inside(context, keeper ? &*keeper : nullptr);
    // The close is in the recording already, at the pass that took it.
    if (recorder && !closed) recorder->Finish(machine);
    // Done after the programs have returned, so none of them writes to the block after it.
    if (closed) AbandonGame(handoff);
    if (command.timing) ReportTimings(front_end.timings(), name, output);
  } catch (const platform::StopRunning&) {
    return kWindowExitFailed;  // the window closed on the message that the game is open already
  } catch (const std::exception& failure) {
    output.err(name + ": " + failure.what() + "\n");
    return kWindowExitFailed;
  }
  return kWindowExitDone;
}

}  // namespace

WindowRunPlace PlaceOfThisProcess(std::string_view program_name,
                                  std::chrono::steady_clock::time_point started) {
  WindowRunPlace place;
  place.program_name = program_name;
  place.program = RunningProgram();
  place.started = started;
  // The path is copied into the function, so it stays valid however the returned place is moved
  // about; place.program has to be set before this line.
  place.open_window = [program = place.program](const platform::sdl::WindowOpening& request) {
    return OpenWindowFromModule(program, request);
  };
  place.environment = [](const char* name) -> const char* { return std::getenv(name); };
  return place;
}

int RunWindowGame(const std::vector<std::string_view>& args, const ProgramRegistry& registry,
                  const WindowRunPlace& place, const RunOutput& output) {
  return RunInWindow(
      args, place, output,
      [](state::HandoffFile& handoff, bool) { PrepareHandoffForPlay(handoff); },
      [&](common::ProgramContext& context, ChapterKeeper* keeper) {
        // Only kStopped counts as a closed window. After another end the recorder writes its last
        // check, and the hand-off block stays as the programs left it.
        return RunPrograms(registry, context, {}, keeper).end == ChainEnd::kStopped;
      });
}

int RunWindowProgram(const std::vector<std::string_view>& args, const ProgramRegistry& registry,
                     int dispatch_code, const WindowRunPlace& place, const RunOutput& output) {
  return RunInWindow(
      args, place, output,
      [](state::HandoffFile& handoff, bool made_new) {
        // A block that was there already is left alone, since its byte 16 may name the program
        // about to run; only a new one is set up.
        if (made_new) PrepareHandoffForPlay(handoff);
      },
      [&](common::ProgramContext& context, ChapterKeeper* keeper) {
        const auto program = registry.Make(dispatch_code);
        if (!program) return false;
        // The program itself stops without a word when the block names
        // another one; whoever started it from outside is told why.
        const int named = context.handoff.Read(state::handoff_byte::kDispatch);
        // A mismatch is only reported and the program still runs below. For code 49 and a byte of
        // 50 the message says "is 50, not 49 ('1')".
        if (named != dispatch_code) {
          output.err(std::string(place.program_name) + ": byte 16 of " + kHandoffFileName + " is " +
                     std::to_string(named) + ", not " + std::to_string(dispatch_code) + " ('" +
                     static_cast<char>(dispatch_code) + "'): this program does not run now\n");
        }
        try {
          // The keeper takes over only for a chapter that the block names. It is handed the
          // registry and the code, so the program made above is then not the one run here.
          if (keeper != nullptr && IsChapter(dispatch_code) && named == dispatch_code) {
            keeper->Run(dispatch_code, registry, context);
          } else {
            program->Run(context);
          }
        } catch (const platform::StopRunning&) {
          // Caught here so that a close comes back as true. Passed on to RunInWindow it would end
          // the run as failed, without AbandonGame or the timings.
          return true;
        }
        return false;
      });
}

}  // namespace korindel::driver
