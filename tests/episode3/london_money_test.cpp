// The cash on the status line, the days of the completion, and the score from the days.
#include <gtest/gtest.h>

#include "episode3/london_state.h"
#include "episode3/money_text.h"

namespace korindel::episode3 {
namespace {

TEST(CashOnStatusLine, GetsOneCommaBeforeTheLastThreeDigits) {
  // Byte 0x9C is the pound sign in code page 437. It has a literal to itself because a hex escape
  // takes in every hex digit that follows, so the digits of the sum would become part of it.
  const std::pair<int, const char*> cases[] = {
      {950,
       "\x9c"
       "950"},
      {7460,
       "\x9c"
       "7,460"},
      {12000,
       "\x9c"
       "12,000"},
      {1,
       "\x9c"
       "1"},
      {0,
       "\x9c"
       "0"},
      {1000,
       "\x9c"
       "1,000"},
      {-150,
       "\x9c"
       "-150"},
      {-1234,
       "\x9c"
       "-1,234"},
  };
  // The minus sign does not count as a digit: -150 gets no comma.
  for (const auto& [cash, shown] : cases) EXPECT_EQ(CashOnStatusLine(cash), shown) << cash;
}

TEST(DaysAsPrinted, HasALeadingBlankAndAHalfWhenThereIsOne) {
  // A whole number is printed without a decimal part, and half a day keeps its zero.
  EXPECT_EQ(DaysAsPrinted(12.0f), " 12");
  EXPECT_EQ(DaysAsPrinted(12.5f), " 12.5");
  EXPECT_EQ(DaysAsPrinted(0.5f), " 0.5");
}

TEST(LondonMoney, LivingCostsComeOffTheCashButNotOffTheCapitalHandedOn) {
  LondonState state;
  state.starting_capital = 8000;
  state.Spend(250, 7);  // three and a half days
  // Seven half days at £15 make 105: 8000 - 250 - 105 = 7645, while the capital loses only the
  // 250.
  EXPECT_EQ(state.Cash(), 7645);
  EXPECT_EQ(CashOnStatusLine(state.Cash()),
            "\x9c"
            "7,645");
  EXPECT_EQ(state.CapitalLeft(), 7750);
}

TEST(LondonScore, EveryHalfDayCostsAPointAndThoseBeyondTwentyFiveDaysHalfAPoint) {
  // Past day 25 the score falls from 50 by one point a day, halves rounding up: 25.5 days give
  // 49.5, so 50, and 74.5 give 0.5, so 1. It stops at 0.
  const std::pair<float, int> cases[] = {{4.5f, 91},  {10.0f, 80}, {12.5f, 75},
                                         {25.0f, 50}, {25.5f, 50}, {30.0f, 45},
                                         {74.5f, 1},  {75.0f, 0},  {200.0f, 0}};
  for (const auto& [days, score] : cases) EXPECT_EQ(LondonScore(days), score) << days;
}

TEST(LondonMoney, TheMenuStepShortensWithTheDifficulty) {
  EXPECT_FLOAT_EQ(MenuStepForDifficulty(1), 0.9f);
  EXPECT_FLOAT_EQ(MenuStepForDifficulty(5), 0.5f);
}

}  // namespace
}  // namespace korindel::episode3
