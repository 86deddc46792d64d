// The whole game as one thing: a new boy of nine from the sign-in through
// the four chapters to the boat, each program started by the driver from
// the block the one before left, with the block and the player's record
// checked at every hand-off and every save.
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
  // The closing screen on code 5 ends the game with a key.
  const auto closing = journey.Play(Wait(FirstWordsOf('5')) + "key Space\n", stage.block, 0);
  EXPECT_EQ(closing.byte(16), '9');
  EXPECT_EQ(journey.Record(1), stage.record);
}

}  // namespace
}  // namespace korindel::game
