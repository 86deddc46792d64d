/*
 * Hands a text to a callback line by line and stops at the first non-empty answer, which it
 * returns numbered from 1.
 */
#include "tools/scene/statement_reader.h"

namespace korindel::scene {

std::string RunNumberedLines(std::string_view text,
                             const std::function<std::string(std::string_view)>& run_line) {
  int number = 0;
  std::size_t start = 0;
  // The <= gives an empty text one empty line, and "A\n" a second one.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    if (std::string error = run_line(line); !error.empty()) {
      return "line " + std::to_string(number) + ": " + error;
    }
    start = end + 1;
  }
  return {};
}

}  // namespace korindel::scene
