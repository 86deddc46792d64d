// How fast chapter three plays headless: a whole chapter by script, the
// self-advancing menu left to run, and the panel brought back after a visit.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/scripted_runs.h"
#include "common/error_trap.h"
#include "common/program_services.h"
#include "driver/script_runner.h"
#include "episode3/chapter_three.h"
#include "episode3/london_screen.h"
#include "machine/machine.h"

namespace {

using korindel::driver::ProgramRegistry;
using korindel::driver::RunSettings;

constexpr const char* kBriefing =
    "wait \"6)  Facts about the Korindel.\"\nwait \"Press <RETURN> to continue\"\nkey enter\n"
    "wait \"be less expensive than you expect.\"\nwait \"Press <RETURN> to continue\"\n"
    "key enter\n";

// The eight achievements by the shortest road, and on to chapter four.
constexpr const char* kFindEverything =
    "wait \"3. Lloyds\"\nkey space\nwait \"Press <RETURN> to continue\"\nkey enter\n"
    "wait \"9. The Meteorological Office\"\nkey space\nwait \"Press <RETURN> to continue\"\n"
    "key enter\nwait \"EXTRACT FROM THE NAVAL JOURNAL\"\nwait \"Press <RETURN> to continue\"\n"
    "key enter\n"
    "wait \"13. National Maritime Museum\"\nkey space\nwait \"Press <RETURN> to continue\"\n"
    "key enter\n"
    "wait \"29. The British Museum\"\nkey space\nwait \"Press <RETURN> to continue\"\n"
    "key enter\n"
    "wait \"20. Royal Geographical Society\"\nkey space\nwait \"Press <RETURN> to continue\"\n"
    "key enter\n"
    "wait \"28. Hatton Gardens\"\nkey space\nwait \"Press <RETURN> to continue\"\nkey enter\n"
    "wait \"21. London Airport\"\nkey space\nwait \"Which size would you like? >\"\ntype \"s\"\n"
    "wait \"22. Helicopter Services Ltd.\"\nkey space\nwait \"Each takeoff costs\"\n"
    "type \"m\"\nwait \"Do you want to carry on? >\"\ntype \"y\"\n";

// Two minutes of the menu going round by itself.
constexpr const char* kMenuRunning = "sleep 120\nend\n";

void RunChapterThree(benchmark::State& state, const std::string& script_text) {
  RunSettings settings;
  settings.start_dispatch_code = '3';
  settings.champion = true;
  ProgramRegistry registry;
  registry.Add('3', [] { return std::make_unique<korindel::episode3::ChapterThree>(); });
  korindel::bench::TimeScriptedRuns(state, registry, script_text, settings);
}

void BM_LondonFoundByScript(benchmark::State& state) {
  RunChapterThree(state, std::string(kBriefing) + kFindEverything);
}
BENCHMARK(BM_LondonFoundByScript)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LondonMenuLeftRunning(benchmark::State& state) {
  RunChapterThree(state, std::string(kBriefing) + kMenuRunning);
}
BENCHMARK(BM_LondonMenuLeftRunning)->Unit(benchmark::kMillisecond)->UseRealTime();

// A front end whose pauses cost nothing, so the figure is the copy's own work.
class NoWaitFrontEnd final : public korindel::platform::FrontEnd {
 public:
  const korindel::platform::Clock& clock() const override { return clock_; }
  void Idle(korindel::platform::Machine& /*machine*/) override {}

 private:
  korindel::platform::VirtualClock clock_;
};

// The clean panel back after a visit: one 16384-byte copy, never a redraw.
void BM_LondonPanelRestored(benchmark::State& state) {
  NoWaitFrontEnd front_end;
  korindel::platform::Machine machine(front_end);
  korindel::state::HandoffBlock handoff;
  korindel::common::ProgramContext context{machine, handoff, "."};
  korindel::common::ProgramServices services(context);
  korindel::common::ErrorTrap trap(machine, services.routines(), handoff, {});
  korindel::episode3::LondonScreen screen(machine, services.toolkit(), services.routines(),
                                          services.text(), trap);
  screen.DrawMainScreen();
  for (auto _ : state) {
    screen.RestoreMainScreen();
    benchmark::DoNotOptimize(machine.video().bytes().data());
  }
}
BENCHMARK(BM_LondonPanelRestored);

}  // namespace
