#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "driver/program_registry.h"
#include "driver/script.h"
#include "driver/script_runner.h"

namespace korindel::testing {

// What a scripted run of the game left: how it ended, the hand-off block,
// and what it printed.
struct ScenarioResult {
  driver::RunReport report;
  std::string out;
  std::string err;
  int byte(int k) const { return report.handoff[static_cast<std::size_t>(k - 1)]; }
};

// Plays the programs headless, the way a child would, from a script of
// waits, typing and keys (the same language as korindel-play's).
inline ScenarioResult PlayScenario(const driver::ProgramRegistry& programs, std::string_view script,
                                   driver::RunSettings settings) {
  const driver::ParsedScript parsed = driver::ParseScript(script);
  for (const std::string& error : parsed.errors) ADD_FAILURE() << "bad script: " << error;
  ScenarioResult result;
  const driver::RunOutput output{[&](std::string_view s) { result.out += s; },
                                 [&](std::string_view s) { result.err += s; }};
  result.report = driver::RunScript(programs, parsed.steps, settings, output);
  return result;
}

}  // namespace korindel::testing
