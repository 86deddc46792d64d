// Chapter three played as a child would: read the briefing, wait for the
// right place on the menu line and press Space, read each visit to its
// end, and what the chapter leaves in the hand-off block and the record.
#include "tests/episode3/london_scenario.h"

#include <gtest/gtest.h>

namespace korindel::episode3::testing {
namespace {

// The eight achievements by the shortest road: the voyage at Lloyds opens
// the weather, the port and the map; the map or the port opens the ticket.
std::string FindEverything() {
  return VisitAndContinue("3. Lloyds") + Visit("9. The Meteorological Office") + Continue() +
         "wait \"EXTRACT FROM THE NAVAL JOURNAL\"\n" + Continue() +
         VisitAndContinue("13. National Maritime Museum") +
         VisitAndContinue("29. The British Museum") +
         VisitAndContinue("20. Royal Geographical Society") +
         VisitAndContinue("28. Hatton Gardens") + Visit("21. London Airport") +
         "wait \"Which size would you like? >\"\ntype \"s\"\n" +
         Visit("22. Helicopter Services Ltd.") + "wait \"Each takeoff costs\"\ntype \"M\"\n";
}

class FindEverythingFrom : public LondonScenario, public ::testing::WithParamInterface<double> {};

// At noon, and across midnight, where the menu's steps must go on.
TEST_P(FindEverythingFrom, AChampionFindsEverythingAndCarriesOnToChapterFour) {
  driver::RunSettings settings = BaseSettings();
  settings.start_clock_s = GetParam();
  const auto result = Play(ReadBriefing() + FindEverything() + R"(
wait "CONGRATULATIONS!"
expect "It took you 4.5 days to gather it, so"
expect "you have £6830 left for the remaining stages."
wait "Do you want to carry on? >"
type "y"
)",
                           settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '4');
  EXPECT_EQ(result.byte(3) + 256 * result.byte(4), 6830);
  EXPECT_EQ(result.byte(12), 3);
  EXPECT_EQ(result.byte(13), 8);
  EXPECT_EQ(result.byte(14), 91);  // nine half days
  EXPECT_TRUE(FileBytes().empty());
}

INSTANTIATE_TEST_SUITE_P(London, FindEverythingFrom,
                         ::testing::Values(12 * 3600.0, 86400.0 - 20, 86400.0 - 45.3,
                                           86400.0 - 70.7, 86400.0 - 100.1, 86400.0 - 130.9));

}  // namespace
}  // namespace korindel::episode3::testing
