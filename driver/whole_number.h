#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace korindel::driver {

// A command-line value that must be a whole number from least to most,
// digits only; nothing when it is not.
inline std::optional<int> WholeNumber(std::string_view text, int least, int most) {
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || stop != text.data() + text.size() || value < least ||
      value > most) {
    return std::nullopt;
  }
  return value;
}

}  // namespace korindel::driver
