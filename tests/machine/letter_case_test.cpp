#include "machine/letter_case.h"

#include <gtest/gtest.h>

namespace korindel::platform {
namespace {

// Only the 26 letters of the alphabet change: the characters just outside
// them and the code page's accented letters above 127 stay as typed.
TEST(LetterCase, OnlyTheAlphabetChangesCase) {
  const std::string typed = "@Az[`aZ{\x82\x90 9";
  EXPECT_EQ(UpperCase(typed), "@AZ[`AZ{\x82\x90 9");
  EXPECT_EQ(LowerCase(typed), "@az[`az{\x82\x90 9");
  EXPECT_EQ(UpperCase('q'), 'Q');
  EXPECT_EQ(LowerCase('Q'), 'q');
  EXPECT_EQ(UpperCase('\0'), '\0');
}

}  // namespace
}  // namespace korindel::platform
