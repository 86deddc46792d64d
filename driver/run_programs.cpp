/*
 * Runs programs in a chain: the loop reads the dispatch byte of the hand-off block, makes and runs
 * the program it names and saves the block, so what a program leaves in that byte decides what
 * follows.
 */
#include "driver/run_programs.h"

#include "machine/stop_running.h"

namespace korindel::driver {
bool IsChapter(int dispatch_code) {
  return dispatch_code >= common::DispatchCodeOfChapter(1) &&
         dispatch_code <= common::DispatchCodeOfChapter(4);
}

ChainOutcome RunPrograms(const ProgramRegistry& registry, common::ProgramContext& context,
                         const std::function<void(int dispatch_code)>& program_starting,
                         ChapterKeeper* keeper) {
  ChainOutcome outcome;
  for (;;) {
    const int code = context.handoff.Read(state::handoff_byte::kDispatch);
    outcome.last_dispatch_code = code;
    if (code == common::kDispatchStop) {
      outcome.end = ChainEnd::kStopCode;
      return outcome;
    }
    const auto program = registry.Make(code);
    if (!program) {
      outcome.end = ChainEnd::kNoProgram;
      return outcome;
    }
    // Counted before the run, so a program stopped halfway counts too.
    ++outcome.programs_started;
    try {
      if (program_starting) program_starting(code);
      if (keeper != nullptr && IsChapter(code)) {
        keeper->Run(code, registry, context);
      } else {
        program->Run(context);
      }
    } catch (const platform::StopRunning&) {
      // The program may have changed the byte since the loop read it, so it is read again.
      outcome.last_dispatch_code = context.handoff.Read(state::handoff_byte::kDispatch);
      outcome.end = ChainEnd::kStopped;
      return outcome;
    } catch (...) {
      // Any other exception goes on to the caller, but only after the block is saved as it stands.
      context.handoff.Save();
      throw;
    }
    // The hand-over: the block as the program left it, saved once.
    context.handoff.Save();
  }
}

void AbandonGame(state::HandoffBlock& handoff) {
  handoff.Write(state::handoff_byte::kDispatch, common::kDispatchStop);
  handoff.Save();
}

}  // namespace korindel::driver
