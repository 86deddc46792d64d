/*
 * Parses a script once, then times whole runs of it and sums the virtual seconds they report. The
 * runs share one data directory, which is removed after the last, so files a run leaves there are
 * still present for the next.
 */
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "driver/script_runner.h"

namespace korindel::bench {

// Plays the script headless over and over in a scratch data directory and
// reports virtual seconds of play per wall second.
inline void TimeScriptedRuns(benchmark::State& state, const driver::ProgramRegistry& registry,
                             std::string_view script_text, driver::RunSettings settings) {
  const auto script = driver::ParseScript(script_text);
  // The process number in the name keeps two benchmarks running at once out of each other's files.
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("korindel-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  settings.data_directory = directory;
  settings.output_directory = directory;
  const driver::RunOutput silent{[](std::string_view) {}, [](std::string_view) {}};
  double virtual_s = 0.0;
  for (auto _ : state) {
    const auto report = driver::RunScript(registry, script.steps, settings, silent);
    virtual_s += report.virtual_s;
    benchmark::DoNotOptimize(report.handoff);
  }
  // kIsRate divides the sum by the elapsed seconds: 600 virtual seconds in 2 give 300.
  state.counters["virtual_s_per_wall_s"] =
      benchmark::Counter(virtual_s, benchmark::Counter::kIsRate);
  std::filesystem::remove_all(directory);
}

}  // namespace korindel::bench
