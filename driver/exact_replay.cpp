/*
 * Plays a recorded sitting through the programs with one ReplayHost, which drives the loop,
 * observes its passes and gives the machine its random seeds. The programs' end or failure is then
 * settled, and the report is filled from the hand-off block and the host's clock.
 */
#include "driver/exact_replay.h"

#include <exception>
#include <string>

#include "driver/replay_host.h"
#include "driver/run_programs.h"
#include "machine/screen_text.h"

namespace korindel::driver {

RunReport ReplayExactly(const ProgramRegistry& registry, const std::vector<ScriptStep>& steps,
                        state::HandoffBlock& handoff, const RunSettings& settings,
                        const RunOutput& output) {
  ReplayHost host(RecordedSitting::Of(steps));
  platform::HostLoop loop(host);
  host.set_loop(&loop);
  loop.set_pass_observer(&host);
  platform::Machine machine(loop);
  machine.random().set_seed_hook([&](std::uint64_t drawn) { return host.SeedFor(drawn); });
  common::ProgramContext context{machine, handoff, settings.data_directory, settings.disk};

  RunReport report;
  std::string failure;
  ChainOutcome chain;
  try {
    chain = RunPrograms(registry, context);
  } catch (const std::exception& error) {
    failure = std::string("the program stopped with an error: ") + error.what();
  }
  report.programs_started = chain.programs_started;
  // Told only when the chain ended by itself, neither stopped nor broken off by an exception.
  if (failure.empty() && chain.end != ChainEnd::kStopped) host.ProgramsEnded(machine);
  if (host.closed()) AbandonGame(handoff);
  // An exception's message comes before the host's own failure.
  if (failure.empty()) failure = host.failure();
  if (!failure.empty()) {
    report.status = RunStatus::kFailed;
    output.err(failure + "\nThe screen:\n" + platform::ScreenAsUtf8(machine.video()));
  }
  // Read after AbandonGame, so the report and the printed line show its changes.
  report.handoff = handoff.bytes();
  report.virtual_s = host.Now_ms() / 1000.0;
  output.out(HandoffLine(report.handoff) + "\n");
  return report;
}

}  // namespace korindel::driver
