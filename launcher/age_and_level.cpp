/*
 * Small conversions behind the sign-in: typed text becomes a whole age, the age a level, the level
 * a capital, and hundredths a printed number.
 */
#include "launcher/age_and_level.h"

#include <cmath>
#include <cstdlib>

namespace korindel::launcher {

int AgeFromTyped(std::string_view typed) {
  std::size_t i = 0;
  while (i < typed.size() && typed[i] == ' ') ++i;
  std::string number;
  if (i < typed.size() && (typed[i] == '-' || typed[i] == '+')) number += typed[i++];
  bool point = false;
  for (; i < typed.size(); ++i) {
    const char c = typed[i];
    if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == '.' && !point) {
      point = true;
      number += c;
    } else if (c != ' ') {
      break;
    }
  }
  // Without a digit, as with "-" or an empty text, strtod finds no number and returns 0.
  const double value = std::strtod(number.c_str(), nullptr);
  return static_cast<int>(std::nearbyint(value));  // the default rounding: halves to even
}

int LevelForAge(int age) {
  // The division truncates towards zero, so 8 to 12 all give level 1; 7 and 13 give 2, and 25
  // gives 6, cut to 5 below.
  const int level = std::abs((age - 10) / 3) + 1;
  return level > 5 ? 5 : level;
}

int CapitalForLevel(int level) {
  return 13000 - 1000 * level;
}

std::string HundredthsAsPrinted(int hundredths) {
  const int magnitude = std::abs(hundredths);
  std::string text = hundredths < 0 ? "-" : " ";
  if (magnitude >= 100) text += std::to_string(magnitude / 100);
  const int cents = magnitude % 100;
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  } else if (magnitude < 100) {
    text += '0';
  }
  return text;
}

}  // namespace korindel::launcher
