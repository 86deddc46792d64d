#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace korindel::testing {

// A script played by ear: after each wait for the screen, the child lets
// the voice finish before the next key.
inline std::string ByEar(std::string_view script) {
  std::string heard;
  bool after_wait = false;
  std::size_t at = 0;
  while (at < script.size()) {
    const std::size_t end = std::min(script.find('\n', at), script.size());
    const std::string_view line = script.substr(at, end - at);
    const bool presses = line.starts_with("type ") || line.starts_with("key ");
    if (presses && after_wait) heard += "listen\n";
    after_wait = line.starts_with("wait ");
    heard += std::string(line) + "\n";
    at = end + 1;
  }
  return heard;
}

}  // namespace korindel::testing
