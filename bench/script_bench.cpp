// How fast a scripted headless run goes: virtual seconds of play per wall second.
#include <benchmark/benchmark.h>

#include "bench/scripted_runs.h"
#include "tests/driver/tiny_programs.h"

namespace {

// A sign-in typed at a typist's pace, a minute of waiting on the clock
// while the screen is watched, and a look at the graphics screen.
constexpr const char* kScript =
    "wait \"Name?\"\n"
    "pace 0.2\n"
    "type \"Benchmark\"\n"
    "key Enter\n"
    "wait \"Waited\"\n"
    "wait \"CHAPTER ONE\"\n"
    "sleep 60\n"
    "wait \"CHAPTER ONE\"\n"
    "key Esc\n";

void BM_ScriptedRun(benchmark::State& state) {
  korindel::bench::TimeScriptedRuns(state, korindel::driver::tiny::TinyPrograms(), kScript, {});
}
BENCHMARK(BM_ScriptedRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
