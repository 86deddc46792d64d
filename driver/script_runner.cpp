/*
 * Runs a script from start to report: prepares the hand-off block, builds a headless machine with
 * a director to play the steps, runs the chain of programs and turns the way it ended into a
 * status. A script that begins with an exact step goes to ReplayExactly instead, once the block is
 * ready. The director and the programs share one virtual clock and one hand-off block, so what a
 * program leaves there is what the script prints and the report returns.
 */
#include "driver/script_runner.h"

#include <exception>
#include <optional>

#include "driver/exact_replay.h"
#include "driver/prepare_handoff.h"
#include "driver/problem_log.h"
#include "driver/run_programs.h"
#include "driver/script_director.h"
#include "frontends/headless/headless_front_end.h"
#include "machine/machine.h"
#include "machine/screen_text.h"
#include "speech/narrator.h"

namespace korindel::driver {
namespace {

// Adds the character where it can be seen: 65 gives "65 ('A')", while 7 and the space, 32, give
// the number alone.
std::string DispatchName(int code) {
  std::string name = std::to_string(code);
  if (code > ' ' && code < 127) name += std::string(" ('") + static_cast<char>(code) + "')";
  return name;
}

}  // namespace

// Decimal values with single spaces between, so the bytes 0 and 65 give "0 65". The script's
// hand-off step and the last line of a run share this form.
std::string HandoffLine(const state::HandoffBlock::Bytes& bytes) {
  std::string line;
  for (const std::uint8_t byte : bytes) {
    if (!line.empty()) line += ' ';
    line += std::to_string(byte);
  }
  return line;
}

RunReport RunScript(const ProgramRegistry& registry, const std::vector<ScriptStep>& steps,
                    const RunSettings& settings, const RunOutput& output) {
  state::HandoffFile handoff(settings.data_directory / kHandoffFileName, settings.data_folder_fd);
  std::optional<state::DirectoryDisk> own_disk;
  // The data folder keeps the log of reasons; a test's own disk keeps none.
  std::optional<state::PosixFolderFiles> log_folder;
  if (!settings.disk) {
    own_disk.emplace(settings.data_directory, settings.data_folder_fd);
    log_folder.emplace(settings.data_directory, settings.data_folder_fd);
  }
  ParentTeller teller("korindel-play", output.err, log_folder ? &*log_folder : nullptr);
  if (!handoff.problem().empty()) {
    teller.Tell(handoff.problem() + "; the hand-off block is kept in memory");
  }
  if (settings.start_handoff) {
    state::HandoffBlock::Bytes bytes = *settings.start_handoff;
    // The given block is taken as it is except for the dispatch byte, which always comes from the
    // settings. Hand-off bytes are numbered from 1, hence the subtraction.
    bytes[state::handoff_byte::kDispatch - 1] =
        static_cast<std::uint8_t>(settings.start_dispatch_code);
    handoff.Replace(bytes);
  } else {
    PrepareHandoff(handoff, settings.start_dispatch_code, settings.champion);
  }
  if (!steps.empty() && std::holds_alternative<ExactStep>(steps.front().step)) {
    return ReplayExactly(registry, steps, handoff, settings, output);
  }

  platform::HeadlessFrontEnd front_end(settings.start_clock_s);
  front_end.virtual_clock().SetDate(settings.start_date);
  platform::Machine machine(front_end);
  ScriptDirector director(steps, front_end.virtual_clock(), handoff, settings.output_directory,
                          output.out);
  front_end.set_director(&director);
  machine.random().set_seed_hook([&](std::uint64_t drawn) { return director.SeedFor(drawn); });
  // A narrator looks on when its words are wanted: it reads the screen each
  // time the program wants a key, before the script types. Its voice speaks
  // by the virtual clock for as long as the window's would.
  platform::WrittenSpeech speech(settings.speech,
                                 [&front_end] { return front_end.virtual_clock().elapsed(); });
  platform::Narrator narrator(speech, true);
  if (settings.speech) front_end.set_narrator(&narrator);
  // Without speech the director is given no voice, and listen steps then pass at once.
  if (settings.speech) director.set_voice([&narrator] { return narrator.saying(); });
  common::ProgramContext context{machine, handoff, settings.data_directory,
                                 settings.disk ? settings.disk : &*own_disk, teller.AsFunction()};

  std::optional<ChapterKeeper> keeper;
  if (settings.left_chapters) keeper.emplace(front_end, *settings.left_chapters);

  RunReport report;
  ChainOutcome chain;
  try {
    chain = RunPrograms(
        registry, context, [&](int) { director.ProgramStarting(machine); },
        keeper ? &*keeper : nullptr);
  } catch (const std::exception& error) {
    // Recording the failure here makes the checks below skip the rest of the script and report the
    // error with the screen.
    director.Fail(std::string("the program stopped with an error: ") + error.what());
  }
  report.programs_started = chain.programs_started;

  // The rest of the script is played only when the chain ended by itself. An end, a close or a
  // failure has already settled the outcome.
  if (director.stop() == ScriptDirector::Stop::kNone && chain.end != ChainEnd::kStopped) {
    if (chain.programs_started == 0) {
      report.status = RunStatus::kNothingToRun;
      output.err("nothing to run: no program answers to dispatch code " +
                 DispatchName(chain.last_dispatch_code) + "\n");
    } else {
      director.FinishAfterPrograms(machine);
    }
  }
  // Must come before the save, so that the file, the report and the printed line all show the game
  // as abandoned. It is looked at after FinishAfterPrograms because a close step may be reached
  // only there.
  if (director.stop() == ScriptDirector::Stop::kClosed) AbandonGame(handoff);
  if (director.stop() == ScriptDirector::Stop::kFailed) {
    report.status = RunStatus::kFailed;
    output.err(director.failure() + "\nThe screen:\n" + platform::ScreenAsUtf8(machine.video()));
  }
  // Failed runs come this way too, so the block is saved and its line printed for them as well.
  handoff.Save();
  report.handoff = handoff.bytes();
  report.virtual_s = front_end.virtual_clock().elapsed();
  output.out(HandoffLine(report.handoff) + "\n");
  return report;
}

}  // namespace korindel::driver
