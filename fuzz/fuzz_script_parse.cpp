// Script text of arbitrary bytes: every line is a step or an error, and
// what the steps hold is what the runner can safely act on.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <type_traits>
#include <variant>

#include "driver/script.h"
#include "fuzz/fuzz_support.h"

namespace korindel::fuzz {
namespace {

// The lambda is compiled once for each step type, so the branches must be if constexpr: limit_s,
// for one, need not exist on the other types. A step of a type not named here passes unchecked.
void CheckStep(const driver::Step& step) {
  std::visit(
      [](const auto& action) {
        using Action = std::decay_t<decltype(action)>;
        if constexpr (std::is_same_v<Action, driver::WaitStep>) {
          // The comparison alone already fails for NaN; isfinite is what also turns away infinity.
          Require(std::isfinite(action.limit_s) && action.limit_s >= 0, "a wait has a limit");
        } else if constexpr (std::is_same_v<Action, driver::SleepStep>) {
          Require(std::isfinite(action.duration_s) && action.duration_s >= 0,
                  "a sleep has a length");
        } else if constexpr (std::is_same_v<Action, driver::PaceStep>) {
          Require(std::isfinite(action.pace_s) && action.pace_s >= 0, "a pace has a length");
        } else if constexpr (std::is_same_v<Action, driver::DumpStep>) {
          const std::filesystem::path name(action.name);
          Require(!action.name.empty() && !name.is_absolute(), "a dump names a relative file");
          // Compares whole path components, so "a..b" passes while "a/../b" fails.
          for (const auto& part : name) Require(part != "..", "a dump stays in its directory");
        }
      },
      step);
}

}  // namespace
}  // namespace korindel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korindel;
  const std::string_view text = fuzz::AsText(data, size);
  // Counts pieces between newlines, so empty text is one line and "a\n" is two; the checks below
  // use it as an upper bound.
  const std::size_t lines = fuzz::Lines(text).size();
  const driver::ParsedScript script = driver::ParseScript(text);
  fuzz::Require(script.steps.size() + script.errors.size() <= lines,
                "no line makes more than one step or error");
  fuzz::Require(script.steps.size() <= driver::kMostScriptSteps, "a script holds its most steps");
  fuzz::Require(script.errors.size() <= driver::kMostScriptErrors + 1,
                "bad lines are named up to the most, and one line says the rest are not read");
  // Summed over all press steps, because the limit checked at the end is for the whole script, not
  // for one press.
  std::size_t keys = 0;
  int last_line = 0;
  for (const driver::ScriptStep& step : script.steps) {
    if (const auto* press = std::get_if<driver::PressStep>(&step.step)) keys += press->keys.size();
    // Starting from 0, this makes line numbers begin at 1 and strictly rise, so no two steps share
    // a line. The first test also ensures the number is positive before the cast to unsigned.
    fuzz::Require(step.line > last_line && static_cast<std::size_t>(step.line) <= lines,
                  "steps keep the order of their lines");
    last_line = step.line;
    fuzz::CheckStep(step.step);
  }
  fuzz::Require(keys <= driver::kMostScriptKeys, "a script presses at most its most keys");
  return 0;
}
