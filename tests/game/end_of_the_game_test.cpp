// What follows the boat: the end of the game kept in the player's record,
// the closing screen with the final score, and back to the sign-in, where
// the finished player is told the score and may start again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/game/stages.h"

namespace korindel::game {
namespace {

std::string TextOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class EndOfTheGame : public WholeGame {
 protected:
  // Tom, record 2 after Ann, as chapter four leaves him when he takes the boat.
  EndOfTheGame() {
    tom.set_chapters_done(4);
    tom.set_capital(9570);
    tom.set_chapter_one_result(100);
    tom.set_chapter_two_score(59);
    tom.set_chapter_two_variant(2);
    tom.set_chapter_three_score(91);
    tom.set_amount_one(3);
    tom.set_amount_two(8);
    tom.set_chapter_four_score(95);
    journey.Store({ann, tom});
    ByteOf(block, 1) = 2;
    ByteOf(block, 3) = 9570 % 256;
    ByteOf(block, 4) = 9570 / 256;
    ByteOf(block, 5) = 1;
    ByteOf(block, 6) = 59;
    ByteOf(block, 7) = 'M';
    ByteOf(block, 8) = 2;
    ByteOf(block, 11) = 5;
    ByteOf(block, 12) = 3;
    ByteOf(block, 13) = 8;
    ByteOf(block, 14) = 91;
    ByteOf(block, 15) = 95;
    ByteOf(block, 16) = '5';
  }

  const state::PlayerRecord ann = state::PlayerRecord::Fresh("Ann", 1, 10, 'F');
  state::PlayerRecord tom = state::PlayerRecord::Fresh("Tom", 1, 9, 'M');
  Block block = SwitchedOnBlock();
};

// (100 + 59 + 91 + 95) / 4 = 86.25%.
TEST_F(EndOfTheGame, IsKeptInTheRecordAndTheNextSignInTellsTheScoreAndStartsAgain) {
  const auto before = journey.FileBytes();
  const auto ended = journey.Play(Wait("T H E   E N D") + R"(
expect "You have found the island where"
expect "Your final score is 86.25%"
wait "Press <RETURN> to continue >"
key Space
key y
)" + Wait("Press <RETURN> to continue >") +
                                      "key Enter\n" + UntilTheNextProgram('0'),
                                  block, 18 * 3600.0);
  state::PlayerRecord finished = tom;
  finished.set_chapters_done(5);
  finished.set_final_score(8625);
  finished.set_amount_one(0);  // the chest of gold is not found
  finished.set_amount_two(1);  // the mystery is solved
  ExpectOnlyRecordChanged(before, 2, finished);
  Block expected = block;
  ByteOf(expected, 16) = '0';
  EXPECT_EQ(HandoffText(ended.report.handoff), HandoffText(expected));

  const auto signed_in = journey.Play(SignIn("Tom") + R"(
wait "game, you got right through to the end"
expect "You solved the mystery of the Korindel"
expect "Your final score was 86.25%"
screen greeting
wait "Do you want to start again? >  Y"
key Enter
wait "Right, starting again from scratch"
)" + UntilTheNextProgram('1'),
                                      ended.report.handoff, 18 * 3600.0 + 60);
  EXPECT_EQ(TextOf(journey.path() / "greeting").find("chest of Gold"), std::string::npos);
  const state::PlayerRecord fresh = state::PlayerRecord::Fresh("Tom", 1, 9, 'M');
  EXPECT_EQ(journey.Record(2), fresh);
  EXPECT_EQ(journey.Record(1), ann);
  EXPECT_EQ(ByteOf(signed_in.report.handoff, 9), 0);
  PlayChapter(1, {signed_in.report.handoff, fresh}, Closing::kStop);
  EXPECT_EQ(journey.Record(2).chapters_done(), 1);
}

// As at a chapter's closing question, ESC stops the game and keeps
// nothing: the next sign-in offers the end again.
TEST_F(EndOfTheGame, EscapeAtTheClosingScreenStopsTheGameAndKeepsNothing) {
  const auto before = journey.FileBytes();
  const auto ended =
      journey.Play(Wait("Press <RETURN> to continue >") + "key Esc\n", block, 18 * 3600.0);
  EXPECT_EQ(ended.byte(16), '9');
  EXPECT_EQ(journey.FileBytes(), before);
}

// The Champion is told a score made of the block's results, and nothing
// is written to the player file.
TEST_F(EndOfTheGame, TheChampionWritesNothing) {
  const auto before = journey.FileBytes();
  ByteOf(block, 9) = 1;
  ByteOf(block, 6) = 41;   // the Champion's chapter two
  ByteOf(block, 15) = 83;  // and chapter four: (100 + 41 + 91 + 83) / 4 = 78.75%
  const auto ended =
      journey.Play(Wait("Your final score is 78.75%") + "key Enter\n" + UntilTheNextProgram('0'),
                   block, 18 * 3600.0);
  EXPECT_EQ(journey.FileBytes(), before);
  Block expected = block;
  ByteOf(expected, 16) = '0';
  EXPECT_EQ(HandoffText(ended.report.handoff), HandoffText(expected));
}

}  // namespace
}  // namespace korindel::game
