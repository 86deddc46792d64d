/*
 * Holds CashText to a fixed width from 0 to 32767, with short amounts padded by trailing spaces.
 */
#include "episode2/cash_text.h"

#include <gtest/gtest.h>

namespace korindel::episode2 {
namespace {

TEST(CashText, ThePoundSignTheAmountWithItsCommaInSevenCharacters) {
  // The \x9c stands in its own literal because a hex escape would otherwise swallow the digits
  // after it.
  const std::pair<int, const char*> cases[] = {
      {8000,
       "\x9c"
       "8,000 "},
      {12000,
       "\x9c"
       "12,000"},
      {12345,
       "\x9c"
       "12,345"},
      {999,
       "\x9c"
       "999   "},
      {1000,
       "\x9c"
       "1,000 "},
      {0,
       "\x9c"
       "0     "},
      {32767,
       "\x9c"
       "32,767"},
  };
  for (const auto& [capital, text] : cases) EXPECT_EQ(CashText(capital), text) << capital;
}

}  // namespace
}  // namespace korindel::episode2
