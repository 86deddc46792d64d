#include "speech/spoken_text.h"

#include <gtest/gtest.h>

#include "machine/code_page_437.h"

namespace korindel::platform {
namespace {

TEST(NumberInWords, ReadsNumbersTheBritishWay) {
  const struct {
    int number;
    const char* words;
  } cases[] = {
      {0, "zero"},
      {7, "seven"},
      {13, "thirteen"},
      {40, "forty"},
      {45, "forty-five"},
      {100, "one hundred"},
      {305, "three hundred and five"},
      {1000, "one thousand"},
      {1005, "one thousand and five"},
      {1234, "one thousand two hundred and thirty-four"},
      {12000, "twelve thousand"},
      {32767, "thirty-two thousand seven hundred and sixty-seven"},
      {-150, "minus one hundred and fifty"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberInWords(c.number), c.words) << c.number;
}

// Screen texts as the game writes them (UTF-8 here for reading; the
// screen holds code page 437) and what a reader says for them.
TEST(ForTheEar, RewritesTheGamesWaysOfWriting) {
  const struct {
    const char* shown;
    const char* said;
  } cases[] = {
      {"Your capital is £12000", "Your capital is twelve thousand pounds"},
      {"Cash £12,000", "Cash twelve thousand pounds"},
      {"Cash £-1,234", "Cash minus one thousand two hundred and thirty-four pounds"},
      {"It costs £1.", "It costs one pound."},
      {"E=Examine  O=Open  T=Take", "E, Examine, O, Open, T, Take"},
      {"Press <RETURN> to continue >", "Press Return to continue"},
      {"Press <ENTER> to continue > ", "Press Enter to continue"},
      {"Press <ESC> to Abort", "Press Escape to Abort"},
      {"Hit <SPACEBAR> if this is it!", "Hit the space bar if this is it!"},
      {"Press <F1> for Help, <ESC> to Abort", "Press F1 for Help, Escape to Abort"},
      {"<C> Carry on  <A> Abandon", "C Carry on, A Abandon"},
      {"Do you want to start again? (Y/N)", "Do you want to start again? Y or N"},
      {"Cpt. Pettigrew's Journal", "Captain Pettigrew's Journal"},
      {"15. No.10 Downing Street", "15. Number 10 Downing Street"},
      {"22. Helicopter Services Ltd.", "22. Helicopter Services Limited"},
      {"Everything else seems O.K!", "Everything else seems OK!"},
      {"Lt. Breeze", "Light Breeze"},
      {"PgDn, PgUp or ESC", "Page Down, Page Up or Escape"},
      {"Café", "Café"},
      {"8OOyds, North-West.", "8OO yards, North-West."},
      {"3. Lloyds", "3. Lloyds"},
      {"6)  Facts about the Korindel.", "6) Facts about the Korindel."},
      {"C H A P T E R    O N E", "CHAPTER, ONE"},
      {"A B and C", "A B and C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ForTheEar(Utf8ToCodePage437(c.shown)), c.said) << c.shown;
  }
}

TEST(ReadablePieces, LeavesOutFramesAndPartsWindowsFromWhatIsBehind) {
  const struct {
    const char* row;
    std::vector<std::string> pieces;
  } cases[] = {
      {"╔══════════╗", {}},
      {"║  Hello   ║", {"Hello"}},
      {"░░░▒▒▓▓███", {}},
      {"Name: Lucy____", {"Name: Lucy"}},
      {"Old text │ New window │ old", {"Old text", "New window", "old"}},
      {"Day 1        Cash £30",
       {"Day 1",
        "Cash \x9c"
        "30"}},
      {"  2  to  7  ", {"2  to  7"}},
      {"   ---   ", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadablePieces(Utf8ToCodePage437(c.row)), c.pieces) << c.row;
  }
}

}  // namespace
}  // namespace korindel::platform
