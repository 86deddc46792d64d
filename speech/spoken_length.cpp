/*
 * Estimates speaking time from a line's bytes and punctuation: "Hello, Jim." at 150 words a minute
 * takes 0.6 + 11 * 0.06 + 2 * 0.25 = 1.76 s.
 */
#include "speech/spoken_length.h"

#include <algorithm>

namespace korindel::platform {
namespace {

constexpr double kStartAndEnd_s = 0.6;
constexpr double kLetter_s = 0.06;
constexpr double kPause_s = 0.25;
constexpr double kMeasuredRate_wpm = 150.0;

}  // namespace

double SpokenLength_s(std::string_view line, int words_per_minute) {
  const auto pauses = std::count_if(line.begin(), line.end(), [](char c) {
    return c == ',' || c == '.' || c == '!' || c == '?';
  });
  // At least 1, so a rate of zero cannot divide by zero; 300 gives a pace of 0.5.
  const double pace = kMeasuredRate_wpm / std::max(words_per_minute, 1);
  return kStartAndEnd_s + pace * (kLetter_s * static_cast<double>(line.size()) +
                                  kPause_s * static_cast<double>(pauses));
}

}  // namespace korindel::platform
