/*
 * Checks how numbers and the text of game screens are turned into words to be spoken. Each test
 * walks its own table of inputs and exact expected results, so the tests share no state and may
 * run in any order. Screen text passes through Utf8ToCodePage437 before it reaches ForTheEar or
 * ReadablePieces. The two differ in what they give back: ForTheEar's result is compared with UTF-8
 * text, while ReadablePieces leaves its pieces in code page 437.
 */
#include "speech/spoken_text.h"

#include <gtest/gtest.h>

#include "machine/code_page_437.h"

namespace korindel::platform {
namespace {

// The "and" stands before a last part below one hundred, even when there are no hundreds: 1005 is
// "one thousand and five". None comes between thousands and hundreds, so 1234 has a single "and",
// before "thirty-four". A negative number is "minus" and then the words of its positive value.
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
  // EXPECT_EQ lets the loop go on after a mismatch, so one run shows each row that fails; the
  // number streamed at the end tells which row it was.
  for (const auto& c : cases) EXPECT_EQ(NumberInWords(c.number), c.words) << c.number;
}

// Screen texts as the game writes them (UTF-8 here for reading; the
// screen holds code page 437) and what a reader says for them.
TEST(ForTheEar, RewritesTheGamesWaysOfWriting) {
  // Several rows guard against a rule reaching too far. "Lt." becomes "Light" but "Ltd." becomes
  // "Limited", the numbers that open a list line stay digits, and "A B and C" is not joined,
  // though the spaced-out letters of "C H A P T E R" are. There the wider gap before "O N E" parts
  // the words and is spoken as a comma.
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
      {"<C> Carry on  <A> Abandon", "C, Carry on, A, Abandon"},
      {"Do you want to start again? (Y/N)", "Do you want to start again? Y or N"},
      {"Cpt. Pettigrew's Journal", "Captain Pettigrew's Journal"},
      {"15. No.10 Downing Street", "15. Number 10 Downing Street"},
      {"22. Helicopter Services Ltd.", "22. Helicopter Services Limited"},
      {"Everything else seems O.K!", "Everything else seems OK!"},
      {"Lt. Breeze", "Light Breeze"},
      {"PgDn, PgUp or ESC", "Page Down, Page Up or Escape"},
      {"Café", "Café"},
      {"8OOyds, North-West.", "eight hundred yards, North-West."},
      {"3. Lloyds", "3. Lloyds"},
      {"6)  Facts about the Korindel.", "6) Facts about the Korindel."},
      {"C H A P T E R    O N E", "CHAPTER, ONE"},
      {"A B and C", "A B and C"},
  };
  // The "Café" row shows the change of encoding: é goes in as one code page byte and must come out
  // as UTF-8 again.
  for (const auto& c : cases) {
    EXPECT_EQ(ForTheEar(Utf8ToCodePage437(c.shown)), c.said) << c.shown;
  }
}

// The numbers and keys of the game's screens as a grown-up reads them to a
// child.
TEST(ForTheEar, ReadsNumbersAndKeysAsAGrownUpDoes) {
  // What stands around a number decides its reading: 1767 after "in" is a year, but 1050 before
  // "TONS" stays in digits. Zero parts are dropped, so £800.00 has no pence and £0.05 no pounds. A
  // letter O counts as a nought only when it follows a digit, as in "53Oyds" for 530 yards; the O
  // of "Lloyds" is left alone.
  const struct {
    const char* shown;
    const char* said;
  } cases[] = {
      // Years, and numbers that are not years.
      {"in 1767, our ship", "in seventeen sixty-seven, our ship"},
      {"19 Sep 1767 Ship sinking", "19 Sep seventeen sixty-seven Ship sinking"},
      {"founded in 1694, and", "founded in sixteen ninety-four, and"},
      {"in 1900 and 1805", "in nineteen hundred and eighteen oh five"},
      {"in 2005", "in two thousand and five"},
      {"Unladen Weight .......... 1050 TONS", "Unladen Weight .......... 1050 TONS"},
      {"and buy 1000 shares", "and buy 1000 shares"},
      // Dates, day first.
      {"Today is 1/1/1990", "Today is the first of January nineteen ninety"},
      {"on 22/9/1767.", "on the twenty-second of September seventeen sixty-seven."},
      {"on 30/11/1990", "on the thirtieth of November nineteen ninety"},
      // Money, with its pence, and chapter four's drawn pound sign.
      {"Single Tickets..........£800.00", "Single Tickets..........eight hundred pounds"},
      {"Return Tickets.........£1500.00",
       "Return Tickets.........one thousand five hundred pounds"},
      {"It costs £12.50 a day", "It costs twelve pounds and fifty pence a day"},
      {"only £0.05", "only five pence"},
      {"Cost so far: f580", "Cost so far: five hundred and eighty pounds"},
      {"-£50", "minus fifty pounds"},
      {"Cash Remaining : £", "Cash Remaining :"},
      {"at 60p a share", "at sixty pence a share"},
      // Times and units.
      {"day at 1.00pm, a Red Ball", "day at one P M, a Red Ball"},
      {"at 10.30am", "at ten thirty A M"},
      {"at 9.05pm", "at nine oh five P M"},
      {"At times it reached 70mph, and", "At times it reached seventy miles an hour, and"},
      {"1000yds, Beacon to South", "one thousand yards, Beacon to South"},
      {"1OOOyds, Beacon to South", "one thousand yards, Beacon to South"},
      {"Shore 1OO yds,Masts gone", "Shore one hundred yards,Masts gone"},
      {"53Oyds, Masts broken", "five hundred and thirty yards, Masts broken"},
      {"Beacon North East,7OOyds", "Beacon North East,seven hundred yards"},
      {"The height of the column is 202 ft,",
       "The height of the column is two hundred and two feet,"},
      // The letter O for a nought, and O's that are letters.
      {"Shore 3OO", "Shore three hundred"},
      {"53Oy, as", "five hundred and thirty y, as"},
      {"s 3OOy", "s three hundred y"},
      {"O.K. 3 Lloyds", "OK 3 Lloyds"},
      {"KORINDEL.DAT", "KORINDEL.DAT"},
      // Keys.
      {"C Carry on  A Abandon", "C, Carry on, A, Abandon"},
      {"A boat", "A boat"},
      {"<PGDN> <PGUP>  turn the pages", "Page Down, Page Up, turn the pages"},
      {"<DEL> <INS>    delete a letter", "Delete, Insert, delete a letter"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ForTheEar(Utf8ToCodePage437(c.shown)), c.said) << c.shown;
  }
}

// A frame character or a wide gap ends a piece: the eight spaces after "Day 1" part it from
// "Cash", while the double spaces in "2  to  7" stay inside one piece. A row with nothing but
// frames, shading or dashes gives an empty list.
TEST(ReadablePieces, LeavesOutFramesAndPartsWindowsFromWhatIsBehind) {
  // The pound sign is byte 9C in code page 437. Its literal is split before "30" because a hex
  // escape takes in every hex digit that follows it.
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
  // Whole vectors are compared, so the pieces must match in number and in order from left to
  // right.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadablePieces(Utf8ToCodePage437(c.row)), c.pieces) << c.row;
  }
}

}  // namespace
}  // namespace korindel::platform
