// Chapter two played as a child would: read the opening, agree to go on,
// look at the shuffled board and swap tiles until it is whole, twice, and
// what the chapter leaves in the hand-off block and the player's record.
#include "tests/episode2/chapter_two_scenario.h"

#include <gtest/gtest.h>

#include <iostream>

#include "episode2/letter_from_the_past.h"

namespace korindel::episode2::testing {
namespace {

TEST_F(ChapterTwoScenario, AChampionPiecesTogetherTheJournalAndTheMap) {
  const driver::RunSettings settings = BaseSettings();
  const std::string to_journal = Consent();
  const std::vector<Move> journal = SolutionAfter(to_journal, settings, 1);
  const std::string to_map = to_journal + Typed(journal) + OnToTheMap();
  const std::vector<Move> map = SolutionAfter(to_map, settings, 2);
  const auto result = Play(to_map + Typed(map) + R"(
wait "Well Done, Champion!"
wait "Do you want to carry on? >"
type "y"
key enter
)");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '3');
  const int moves = static_cast<int>(journal.size() + map.size());
  EXPECT_EQ(result.byte(6), MovesScore(moves));
  EXPECT_EQ(result.byte(3) + 256 * result.byte(4), 8000);
  std::cout << result.out << " moves " << moves << " virtual " << result.report.virtual_s << "\n";
}

}  // namespace
}  // namespace korindel::episode2::testing
