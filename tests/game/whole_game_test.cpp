// The whole game as one thing: a new boy of nine from the sign-in through
// the four chapters to the boat and the end of the game, each program
// started by the driver from the block the one before left, with the block
// and the player's record checked at every hand-off and every save.
#include <gtest/gtest.h>

#include "tests/game/chapter_scripts.h"
#include "tests/game/stages.h"

namespace korindel::game {
namespace {

TEST_F(WholeGame, ANewBoyPlaysFromTheSignInThroughTheFourChaptersToTheBoat) {
  Stage stage = SignUpTom();
  for (int chapter = 1; chapter <= 4; ++chapter) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    stage = PlayChapter(chapter, stage, Closing::kCarryOn);
  }
  EXPECT_EQ(stage.record.chapters_done(), 4);

  // After the boat the end of the game is kept: the final score is the mean
  // of the four chapters' results, in hundredths of a percent.
  const int sum = 100 + stage.record.chapter_two_score() + kChapterThreeScore + kChapterFourScore;
  const auto ended = journey.Play(Wait(FirstWordsOf('5')) + Wait("Press <RETURN> to continue >") +
                                      "key Enter\n" + UntilTheNextProgram('0'),
                                  stage.block, 0);
  EXPECT_EQ(ended.byte(16), '0');
  state::PlayerRecord finished = stage.record;
  finished.set_chapters_done(5);
  finished.set_final_score(25 * sum);
  finished.set_amount_one(0);
  finished.set_amount_two(1);
  EXPECT_EQ(journey.Record(1), finished);

  // The next sign-in tells Tom his score, as the PC prints a number.
  const char* const quarters[] = {"", ".25", ".5", ".75"};
  const std::string score = std::to_string(sum / 4) + quarters[sum % 4] + "%";
  journey.Play(SignIn("Tom") + Wait("Your final score was " + score) +
                   Wait("Do you want to start again? >") + "end\n",
               ended.report.handoff, 17 * 3600.0);
}

}  // namespace
}  // namespace korindel::game
