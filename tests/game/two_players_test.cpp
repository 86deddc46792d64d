// Two children sharing one korindel.dat, taking turns: each signs in, plays
// and stops, and each save touches only the player's own record.
#include <gtest/gtest.h>

#include "tests/game/stages.h"

namespace korindel::game {
namespace {

TEST_F(WholeGame, TwoPlayersTakingTurnsKeepTheirOwnRecords) {
  Stage tom = SignUpTom();
  tom = PlayChapter(1, tom, Closing::kStop);

  Stage ann = SignUp("Ann", 10, "g", 2);
  EXPECT_EQ(ann.record, state::PlayerRecord::Fresh("Ann", 1, 10, 'F'));
  ann = PlayChapter(1, ann, Closing::kCarryOn);
  ann = PlayChapter(2, ann, Closing::kStop);

  tom = PlayChapter(2, ComeBack("Tom", tom), Closing::kCarryOn);
  tom = PlayChapter(3, tom, Closing::kStop);

  ann = PlayChapter(3, ComeBack("Ann", ann), Closing::kCarryOn);
  ann = PlayChapter(4, ann, Closing::kStop);

  EXPECT_EQ(journey.FileBytes().size(), 2 * state::PlayerRecord::kSize);
  EXPECT_EQ(journey.Record(1), tom.record);
  EXPECT_EQ(journey.Record(2), ann.record);
  EXPECT_EQ(tom.record.chapters_done(), 3);
  EXPECT_EQ(ann.record.chapters_done(), 4);
  EXPECT_EQ(ann.record.sex(), 'F');
}

// Tom's name sits inside his brother's: he signs up as a new player with
// a record of his own, and his chapter leaves Tomas's record as it was.
TEST_F(WholeGame, TomAndTomasKeepTwoRecords) {
  Stage tomas = SignUp("Tomas", 11, "b", 1);
  tomas = PlayChapter(1, tomas, Closing::kStop);

  Stage tom = SignUp("Tom", 8, "b", 2);
  tom = PlayChapter(1, tom, Closing::kStop);

  EXPECT_EQ(journey.FileBytes().size(), 2 * state::PlayerRecord::kSize);
  EXPECT_EQ(journey.Record(1), tomas.record);
  EXPECT_EQ(journey.Record(2), tom.record);
  EXPECT_EQ(tom.record.player_name(), "Tom       ");
  EXPECT_EQ(tom.record.chapters_done(), 1);
}

}  // namespace
}  // namespace korindel::game
