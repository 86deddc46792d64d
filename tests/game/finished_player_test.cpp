// A player who has finished the whole game: the final score, no to starting
// again (from then on every chapter plays as the Champion and saves
// nothing), and starting again from scratch.
#include <gtest/gtest.h>

#include "driver/prepare_handoff.h"
#include "tests/game/stages.h"

namespace korindel::game {
namespace {

// Chapter four's score for the Champion on the scripted road: the 300th
// island at level 5, for £1780 of helicopter and screens.
constexpr int kChampionChapterFourScore = 83;

class FinishedPlayer : public WholeGame {
 protected:
  // Tom's record as the part of the game after chapter four leaves it.
  FinishedPlayer() {
    finished.set_chapters_done(5);
    finished.set_capital(4620);
    finished.set_chapter_one_result(100);
    finished.set_chapter_two_score(59);
    finished.set_chapter_two_variant(2);
    finished.set_chapter_three_score(91);
    finished.set_amount_one(1);  // the chest of gold found
    finished.set_amount_two(1);  // the mystery solved
    finished.set_chapter_four_score(95);
    finished.set_final_score(8224);
    journey.Store({finished});
  }

  // Plays chapter n in Champion mode: the player file is neither read nor
  // written, and the chapter hands on what a Champion's £8000 leaves.
  Stage PlayChampionChapter(int chapter, const Stage& from) {
    const auto before = journey.FileBytes();
    int moves = 0;
    const auto result = journey.Play(ScriptOf(chapter, from.block, Closing::kCarryOn, &moves),
                                     from.block, ChapterClock(chapter));
    Block expected = from.block;
    const auto capital = [&](int pounds) {
      ByteOf(expected, 3) = static_cast<std::uint8_t>(pounds % 256);
      ByteOf(expected, 4) = static_cast<std::uint8_t>(pounds / 256);
    };
    if (chapter == 2) {
      capital(8000);
      ByteOf(expected, 6) = static_cast<std::uint8_t>(episode2::MovesScore(moves));
      ByteOf(expected, 8) = static_cast<std::uint8_t>(ByteOf(result.report.handoff, 8));
    } else if (chapter == 3) {
      capital(6830);
      ByteOf(expected, 12) = 3;
      ByteOf(expected, 13) = 8;
      ByteOf(expected, 14) = 91;
    } else if (chapter == 4) {
      ByteOf(expected, 15) = kChampionChapterFourScore;
    }
    ByteOf(expected, 16) = static_cast<std::uint8_t>('1' + chapter);
    EXPECT_EQ(HandoffText(result.report.handoff), HandoffText(expected));
    EXPECT_EQ(journey.FileBytes(), before);
    return {result.report.handoff, from.record};
  }

  state::PlayerRecord finished = state::PlayerRecord::Fresh("TOM", 1, 9, 'M');
};

TEST_F(FinishedPlayer, SeesTheFinalScoreSaysNoAndEveryChapterAfterPlaysAsTheChampion) {
  const auto declined = journey.Play(SignIn("Tom") + Wait("Hello, Tom, last time you played this") +
                                         R"(
expect "game, you got right through to the end"
expect "You solved the mystery of the Korindel"
expect "and found yourself a chest of Gold."
expect "Your final score was 82.24%"
wait "Do you want to start again? >  Y"
type "n"
key Enter
)" + UntilTheNextProgram('0'),
                                     SwitchedOnBlock(), 17 * 3600.0);
  EXPECT_EQ(
      HandoffText(declined.report.handoff),
      HandoffText({1, 0, 4620 % 256, 4620 / 256, 1, 59, 'M', 2, 1, 'C', 5, 1, 1, 91, 95, '0'}));
  EXPECT_EQ(journey.Record(1), finished);

  // Signed in again at once, Tom starts again: a fresh record at the same
  // number, and the Champion flag still set.
  const auto again =
      journey.Play(SignIn("Tom") + Wait("Do you want to start again? >") + "key Enter\n" +
                       Wait("Right, starting again from scratch") + UntilTheNextProgram('1'),
                   declined.report.handoff, 17 * 3600.0 + 60);
  const state::PlayerRecord fresh = state::PlayerRecord::Fresh("Tom", 1, 9, 'M');
  EXPECT_EQ(journey.Record(1), fresh);
  EXPECT_EQ(journey.FileBytes().size(), state::PlayerRecord::kSize);
  EXPECT_EQ(HandoffText(again.report.handoff),
            HandoffText({1, 0, 224, 46, 1, 9, 'M', 2, 1, 'C', 5, 1, 1, 91, 95, '1'}));

  Stage stage{again.report.handoff, fresh};
  for (int chapter = 1; chapter <= 4; ++chapter) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    stage = PlayChampionChapter(chapter, stage);
  }
  EXPECT_EQ(journey.Record(1), fresh);
}

TEST_F(FinishedPlayer, StartsAgainFromScratchAndTheFirstChapterIsSaved) {
  const auto again =
      journey.Play(SignIn("tom") + Wait("Do you want to start again? >") + TypedLine("y") +
                       Wait("Right, starting again from scratch") + UntilTheNextProgram('1'),
                   SwitchedOnBlock(), 17 * 3600.0);
  const state::PlayerRecord fresh = state::PlayerRecord::Fresh("tom", 1, 9, 'M');
  EXPECT_EQ(journey.Record(1), fresh);
  EXPECT_EQ(HandoffText(again.report.handoff),
            HandoffText({1, 0, 224, 46, 1, 9, 'M', 0, 0, 'C', 0, 0, 0, 0, 0, '1'}));
  const Stage one = PlayChapter(1, {again.report.handoff, fresh}, Closing::kStop);
  EXPECT_EQ(journey.Record(1).chapters_done(), 1);
  EXPECT_EQ(ByteOf(one.block, 16), '9');
}

}  // namespace
}  // namespace korindel::game

namespace korindel::game {
namespace {

// A finished player's Champion flag lasts the sitting only: korindel-play
// starts the next game as a PC switched on, so a new child's chapters are
// saved.
TEST_F(FinishedPlayer, ANewPlayerNextWeekHasTheirFirstChapterSaved) {
  const auto declined = journey.Play(SignIn("Tom") + Wait("Do you want to start again? >") +
                                         TypedLine("n") + UntilTheNextProgram('0'),
                                     SwitchedOnBlock(), 17 * 3600.0);
  ASSERT_EQ(declined.byte(9), 1);
  // Next week korindel-play starts again on the hand-off file as it was left.
  state::HandoffBlock kept(declined.report.handoff);
  driver::PrepareHandoffForPlay(kept);
  const auto signed_up = journey.Play(game::SignUp("Ann", 10, "g") + UntilTheNextProgram('1'),
                                      kept.bytes(), 9 * 3600.0);
  const Stage ann{signed_up.report.handoff, journey.Record(2)};
  PlayChapter(1, ann, Closing::kStop);
  EXPECT_EQ(journey.Record(2).chapters_done(), 1);
}

}  // namespace
}  // namespace korindel::game

namespace korindel::game {
namespace {

// The finished player's Champion flag is theirs alone: when another child
// signs in next, in the same sitting, the block holds only that child's
// bytes and their chapters are saved.
TEST_F(FinishedPlayer, TheNextChildInTheSameSittingIsNoChampion) {
  const auto next =
      journey.Play(SignIn("Tom") + Wait("Do you want to start again? >") + TypedLine("n") +
                       game::SignUp("Ann", 10, "g") + UntilTheNextProgram('1'),
                   SwitchedOnBlock(), 17 * 3600.0);
  EXPECT_EQ(HandoffText(next.report.handoff),
            HandoffText({2, 0, 224, 46, 1, 10, 'F', 0, 0, 'C', 0, 0, 0, 0, 0, '1'}));
  const Stage ann{next.report.handoff, journey.Record(2)};
  PlayChapter(1, ann, Closing::kStop);
  EXPECT_EQ(journey.Record(2).chapters_done(), 1);
  EXPECT_EQ(journey.Record(1), finished);
}

}  // namespace
}  // namespace korindel::game
