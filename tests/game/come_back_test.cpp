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
