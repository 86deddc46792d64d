// A script of arbitrary text run against the driver's tiny programs (a
// name prompt that chains to a picture). Scripts that do not parse stop
// there. So that every run ends soon, the harness keeps the first steps
// only and shortens long waits, sleeps, paces and runs of keys; the run
// itself must then end by its own rules, whatever the steps say.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "driver/script_runner.h"
#include "fuzz/fuzz_support.h"
#include "tests/driver/tiny_programs.h"

namespace korindel::fuzz {
namespace {

constexpr std::size_t kMostSteps = 64;
constexpr double kLongestStep_s = 30.0;
constexpr double kLongestPace_s = 1.0;
// The name prompt echoes its whole line at each key: thousands of keys
// would cost it millions of cells.
constexpr std::size_t kMostKeysAPress = 64;

std::vector<driver::ScriptStep> Bounded(std::vector<driver::ScriptStep> steps) {
  if (steps.size() > kMostSteps) steps.resize(kMostSteps);
  for (driver::ScriptStep& step : steps) {
    std::visit(
        [](auto& action) {
          using Action = std::decay_t<decltype(action)>;
          if constexpr (std::is_same_v<Action, driver::WaitStep>) {
            action.limit_s = std::min(action.limit_s, kLongestStep_s);
          } else if constexpr (std::is_same_v<Action, driver::SleepStep>) {
            action.duration_s = std::min(action.duration_s, kLongestStep_s);
          } else if constexpr (std::is_same_v<Action, driver::PaceStep>) {
            action.pace_s = std::min(action.pace_s, kLongestPace_s);
          } else if constexpr (std::is_same_v<Action, driver::PressStep>) {
            if (action.keys.size() > kMostKeysAPress) action.keys.resize(kMostKeysAPress);
          }
        },
        step.step);
  }
  return steps;
}

}  // namespace
}  // namespace korindel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korindel;
  static const fuzz::ScratchDirectory data_directory("script-data");
  static const fuzz::ScratchDirectory output_directory("script-output");
  static const driver::ProgramRegistry programs = driver::tiny::TinyPrograms();

  const driver::ParsedScript script = driver::ParseScript(fuzz::AsText(data, size));
  if (!script.ok()) return 0;
  const std::vector<driver::ScriptStep> steps = fuzz::Bounded(script.steps);

  data_directory.Empty();
  output_directory.Empty();
  driver::RunSettings settings;
  settings.data_directory = data_directory.path();
  settings.output_directory = output_directory.path();
  const driver::RunOutput quiet{[](std::string_view) {}, [](std::string_view) {}};
  const driver::RunReport report = driver::RunScript(programs, steps, settings, quiet);
  fuzz::Require(report.status != driver::RunStatus::kNothingToRun,
                "the launcher's stand-in always runs");
  fuzz::Require(report.programs_started >= 1 && report.programs_started <= 2,
                "the name prompt and at most the picture run");
  return 0;
}
