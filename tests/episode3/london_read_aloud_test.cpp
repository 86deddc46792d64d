#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "machine/clock.h"
#include "tests/episode3/london_scenario.h"
#include "tests/support/by_ear.h"
#include "tests/support/in_order.h"

namespace korindel::episode3::testing {
namespace {

using ::korindel::testing::InOrder;

TEST_F(LondonScenario, TheBriefingIsReadAloudPageByPageAndTheMenuOncePerPlace) {
  std::vector<std::string> said;
  driver::RunSettings settings = PlayerSettings(1, 12000, 1);
  // Chance, seeded from the clock to the millisecond, starts the menu at
  // place 12 when the chapter starts at this moment.
  settings.start_clock_s = 12 * 3600.0 + 0.5 / platform::kTicksPerSecond;
  Store({state::PlayerRecord::Fresh("Tom", 1, 9, 'M')});
  settings.speech = [&](std::string_view line) {
    said.emplace_back(line.substr(0, line.size() - 1));
  };
  const auto result =
      Play(::korindel::testing::ByEar(ReadBriefing()) + "sleep 30\nend\n", settings);
  ASSERT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;

  EXPECT_TRUE(
      InOrder(said, {"CHAPTER, THREE", "A Capital Adventure.",
                     "All the information you need can be found in London. There are six items "
                     "necessary:",
                     "6) Facts about the Korindel.", "Press Return to continue",
                     "Each visit you make, will take up to a day of your time, and your living "
                     "expenses are thirty pounds daily. On top of this are the costs of the "
                     "journeys you make. But some excursions may provide you with opportunities "
                     "to earn a little cash, and others will turn out to be less expensive than "
                     "you expect.",
                     "Press Return to continue", "12. The Old Bailey",
                     "Information Collected : 0, Cash Remaining : twelve thousand pounds"}))
      << ::testing::PrintToString(said);

  // Then the menu line, place after place as it moves on by itself, each
  // named once without its number (the menu's order, 12 to 15).
  EXPECT_TRUE(InOrder(said, {"12. The Old Bailey", "National Maritime Museum", "London Transport",
                             "Number 10 Downing Street"}))
      << ::testing::PrintToString(said);
  EXPECT_EQ(std::count(said.begin(), said.end(), "London Transport"), 1);
}

}  // namespace
}  // namespace korindel::episode3::testing
