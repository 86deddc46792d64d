// A player who stops after a chapter and signs in again another day: the
// launcher rebuilds the block from the record, and the next chapter plays
// and saves exactly as it would have straight on.
#include <gtest/gtest.h>

#include "tests/game/stages.h"

namespace korindel::game {
namespace {

class StopsAfterChapter : public WholeGame, public ::testing::WithParamInterface<int> {};

TEST_P(StopsAfterChapter, ComesBackAnotherDayAndCarriesOnWithTheSameBlock) {
  const int stopped_after = GetParam();
  Stage stage = SignUpTom();
  for (int chapter = 1; chapter <= stopped_after; ++chapter) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    stage =
        PlayChapter(chapter, stage, chapter == stopped_after ? Closing::kStop : Closing::kCarryOn);
  }
  const Stage resumed = ComeBack("Tom", stage);
  if (stopped_after < 4) {
    const Stage next = PlayChapter(stopped_after + 1, resumed, Closing::kCarryOn);
    EXPECT_EQ(next.record.chapters_done(), stopped_after + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Game, StopsAfterChapter, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace korindel::game

namespace korindel::game {
namespace {

// No to carrying on: the launcher notes the last chapter for the driver and
// signs in again; the same player then says yes and carries on.
TEST_F(WholeGame, NoToCarryingOnSignsInAgainAndYesThenCarriesOn) {
  Stage stage = SignUpTom();
  stage = PlayChapter(1, stage, Closing::kCarryOn);
  stage = PlayChapter(2, stage, Closing::kStop);
  const auto before = journey.FileBytes();
  const auto declined = journey.Play(
      SignIn("tom") + Wait("you left off? >") + TypedLine("n") + UntilTheNextProgram('0'),
      SwitchedOnBlock(), 17 * 3600.0);
  EXPECT_EQ(declined.byte(16), '0');
  EXPECT_EQ(declined.byte(11), 2);
  EXPECT_EQ(declined.byte(6), ByteOf(stage.block, 6));
  EXPECT_EQ(journey.FileBytes(), before);
  const Stage resumed = ComeBack("Tom", stage, declined.report.handoff);
  PlayChapter(3, resumed, Closing::kStop);
}

}  // namespace
}  // namespace korindel::game
