/*
 * Checks with tables of cases how a typed age becomes a number, how the age sets the level and the
 * level the capital, and how a score in hundredths is printed.
 */
#include "launcher/age_and_level.h"

#include <gtest/gtest.h>

namespace korindel::launcher {
namespace {

TEST(Age, ReadAsTheMachineReadsANumberAndRoundedHalvesToEven) {
  struct Case {
    const char* typed;
    int age;
  };
  // Reading stops at the first character that is no part of a number: "7x" gives 7 and " x" gives
  // 0.
  for (const Case& test :
       {Case{" 9", 9}, Case{"12", 12}, Case{".9", 1}, Case{" 0", 0}, Case{"-5", -5}, Case{" x", 0},
        Case{"7x", 7}, Case{"2.5", 2}, Case{"3.5", 4}, Case{" .", 0}, Case{"  ", 0}}) {
    EXPECT_EQ(AgeFromTyped(test.typed), test.age) << '"' << test.typed << '"';
  }
}

TEST(Level, FromAgeAndCapitalFromLevel) {
  struct Case {
    int age;
    int level;
    int capital;
  };
  // The level is lowest from 8 to 12 and rises on both sides; each level more takes £1000 from
  // £12000.
  for (const Case& test :
       {Case{1, 4, 9000}, Case{2, 3, 10000}, Case{4, 3, 10000}, Case{5, 2, 11000},
        Case{7, 2, 11000}, Case{8, 1, 12000}, Case{12, 1, 12000}, Case{13, 2, 11000},
        Case{15, 2, 11000}, Case{16, 3, 10000}, Case{19, 4, 9000}, Case{21, 4, 9000},
        Case{22, 5, 8000}, Case{40, 5, 8000}, Case{99, 5, 8000}}) {
    EXPECT_EQ(LevelForAge(test.age), test.level) << "age " << test.age;
    EXPECT_EQ(CapitalForLevel(LevelForAge(test.age)), test.capital) << "age " << test.age;
  }
}

TEST(FinalScore, HundredthsPrintedInTheirShortestForm) {
  struct Case {
    int hundredths;
    const char* printed;
  };
  // A number that is not negative has a blank in the sign's place.
  for (const Case& test :
       {Case{8224, " 82.24"}, Case{8200, " 82"}, Case{8250, " 82.5"}, Case{5, " .05"},
        Case{0, " 0"}, Case{10000, " 100"}, Case{-150, "-1.5"}}) {
    EXPECT_EQ(HundredthsAsPrinted(test.hundredths), test.printed);
  }
}

}  // namespace
}  // namespace korindel::launcher
