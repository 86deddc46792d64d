#pragma once

#include <string>
#include <string_view>

namespace korindel::launcher {

// The typed age as the PC reads a number: leading blanks skipped, an
// optional sign, digits with a decimal point, the rest ignored; rounded to
// the nearest whole number, halves to the even one (".9" is 1, "a" is 0).
int AgeFromTyped(std::string_view typed);

// The difficulty level of an age: |(age − 10) div 3| + 1, at most 5, so
// the youngest and the oldest players get the hardest game.
int LevelForAge(int age);

// The starting capital of a level in pounds: 13000 − 1000 × level.
int CapitalForLevel(int level);

// A number of hundredths as the PC prints it: shortest form, a blank for
// its sign when it is not negative, no zero before the point (8224 gives
// " 82.24", 5 gives " .05").
std::string HundredthsAsPrinted(int hundredths);

}  // namespace korindel::launcher
