// How fast a scripted headless run goes: virtual seconds of play per wall second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "driver/script_runner.h"
#include "tests/driver/tiny_programs.h"

namespace {

using korindel::driver::ParseScript;
using korindel::driver::RunOutput;
using korindel::driver::RunScript;
using korindel::driver::RunSettings;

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
  const auto script = ParseScript(kScript);
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("korindel-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  RunSettings settings;
  settings.data_directory = directory;
  settings.output_directory = directory;
  const RunOutput silent{[](std::string_view) {}, [](std::string_view) {}};
  const auto registry = korindel::driver::tiny::TinyPrograms();
  double virtual_s = 0.0;
  for (auto _ : state) {
    const auto report = RunScript(registry, script.steps, settings, silent);
    virtual_s += report.virtual_s;
    benchmark::DoNotOptimize(report.handoff);
  }
  state.counters["virtual_s_per_wall_s"] =
      benchmark::Counter(virtual_s, benchmark::Counter::kIsRate);
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_ScriptedRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
