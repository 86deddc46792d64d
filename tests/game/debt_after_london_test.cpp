// A child who leaves London in debt: the debt cannot travel in the block,
// so chapter four is handed nothing; its search goes on credit and the
// child still finds the island, with the debt kept in the record.
#include <gtest/gtest.h>

#include "tests/game/stages.h"

namespace korindel::game {
namespace {

TEST_F(WholeGame, ADebtAfterLondonStillReachesTheIsland) {
  state::PlayerRecord ann = state::PlayerRecord::Fresh("Ann", 1, 10, 'F');
  ann.set_chapters_done(2);
  ann.set_capital(9500);
  state::PlayerRecord tom = state::PlayerRecord::Fresh("Tom", 1, 9, 'M');
  tom.set_chapters_done(3);
  tom.set_capital(-350);  // the last purchase in London cost more than he had
  tom.set_amount_one(3);
  tom.set_amount_two(8);
  tom.set_chapter_three_score(91);
  journey.Store({ann, tom});
  // Ann signs in first and stops; Tom comes next, in the same sitting.
  const auto signed_in =
      journey.Play(SignIn("Ann") + Wait("you left off? >") + TypedLine("n") + SignIn("Tom") +
                       Wait("with £-350 of your capital left.") + Wait("you left off? >") +
                       "key Enter\n" + UntilTheNextProgram('4'),
                   SwitchedOnBlock(), 17 * 3600.0);
  EXPECT_EQ(ByteOf(signed_in.report.handoff, 1), 2);
  EXPECT_EQ(CapitalIn(signed_in.report.handoff), 0);  // the debt handed on as nothing

  // The ticket (£800), the helicopter (£300) and fourteen screens (£280),
  // with nothing to pay them from: the money never runs out.
  const auto result =
      journey.Play(ChapterFourScript(Closing::kCarryOn), signed_in.report.handoff, ChapterClock(4));
  EXPECT_EQ(result.byte(16), '5');
  EXPECT_EQ(result.byte(15), kChapterFourScore);
  const state::PlayerRecord saved = journey.Record(2);
  EXPECT_EQ(saved.chapters_done(), 4);
  EXPECT_EQ(saved.capital(), 0 - kChapterFourCost);
  EXPECT_EQ(saved.chapter_four_score(), kChapterFourScore);
  EXPECT_EQ(journey.Record(1), ann);
}

}  // namespace
}  // namespace korindel::game
