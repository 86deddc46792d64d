/*
 * Recognises labels that count upwards, either side by side in one line or one by one through
 * pairs of lines. CountedAlong cuts a line into labels and accepts it only if CountsOn holds for
 * each neighbouring pair.
 */
#include "speech/grid_labels.h"

#include <algorithm>
#include <vector>

namespace korindel::platform {
namespace {

bool Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool Digit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<int> NumberOf(std::string_view label) {
  // At most two digits, so the value lies in 0 to 99; "07" counts as 7.
  if (label.empty() || label.size() > 2) return std::nullopt;
  int number = 0;
  for (const char c : label) {
    if (!Digit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

bool LoneLabel(std::string_view line) {
  return (line.size() == 1 && Letter(line[0])) || NumberOf(line).has_value();
}

bool CountsOn(std::string_view label, std::string_view next) {
  if (label.size() == 1 && next.size() == 1 && Letter(label[0]) && Letter(next[0])) {
    // Case must match: b does not follow A, and Z has no successor because the character after it
    // is no letter.
    return next[0] == label[0] + 1;
  }
  const std::optional<int> number = NumberOf(label);
  const std::optional<int> following = NumberOf(next);
  return number && following && *following == *number + 1;
}

std::optional<LabelRun> CountedAlong(std::string_view line) {
  std::vector<std::string_view> labels;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" ,", at);
    if (start == std::string_view::npos) break;
    // The last label has no separator after it; min turns npos into the line's end.
    const std::size_t end = std::min(line.find_first_of(" ,", start), line.size());
    labels.push_back(line.substr(start, end - start));
    at = end;
  }
  constexpr std::size_t kFewest = 3;
  // Only the first label needs checking here, as CountsOn rejects a successor that is neither
  // letter nor number.
  if (labels.size() < kFewest || !LoneLabel(labels.front())) return std::nullopt;
  for (std::size_t i = 1; i < labels.size(); ++i) {
    if (!CountsOn(labels[i - 1], labels[i])) return std::nullopt;
  }
  return LabelRun{std::string(labels.front()), std::string(labels.back())};
}

}  // namespace korindel::platform
