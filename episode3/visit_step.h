#pragma once

#include <span>
#include <string_view>

namespace korindel::episode3 {

// One step of a visit screen: a line centred on its row, or a tune heard
// to its end before the next line.
struct VisitStep {
  int row = 0;  // 0 for a tune
  std::string_view text;
  int tune = 0;
  // The player's name follows the text, and then `after_name`.
  bool with_name = false;
  std::string_view after_name;
};

using VisitText = std::span<const VisitStep>;

constexpr VisitStep Line(int row, std::string_view text) {
  return {.row = row, .text = text, .tune = 0, .with_name = false, .after_name = {}};
}
constexpr VisitStep Tune(int number) {
  return {.row = 0, .text = {}, .tune = number, .with_name = false, .after_name = {}};
}
constexpr VisitStep NamedLine(int row, std::string_view before, std::string_view after) {
  return {.row = row, .text = before, .tune = 0, .with_name = true, .after_name = after};
}

}  // namespace korindel::episode3
