#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/episode3/london_scenario.h"

namespace korindel::episode3::testing {
namespace {

// Whether the lines hold these, in this order, others between allowed.
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  auto at = lines.begin();
  for (const std::string& line : wanted) {
    at = std::find(at, lines.end(), line);
    if (at == lines.end()) return false;
    ++at;
  }
  return true;
}

TEST_F(LondonScenario, TheBriefingIsReadAloudPageByPageAndTheMenuOncePerPlace) {
  std::vector<std::string> said;
  driver::RunSettings settings = PlayerSettings(1, 12000, 1);
  Store({state::PlayerRecord::Fresh("Tom", 1, 9, 'M')});
  settings.speech = [&](std::string_view line) {
    said.emplace_back(line.substr(0, line.size() - 1));
  };
  const auto result = Play(ReadBriefing() + "sleep 30\nend\n", settings);
  ASSERT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;

  EXPECT_TRUE(
      InOrder(said, {"CHAPTER, THREE", "A Capital Adventure.",
                     "All the information you need can be found", "6) Facts about the Korindel.",
                     "Press Return to continue", "of your time, and your living expenses are",
                     "thirty pounds daily. On top of this are the costs of",
                     "be less expensive than you expect.", "Press Return to continue",
                     "Information Collected : 0, Cash Remaining : twelve thousand pounds"}))
      << ::testing::PrintToString(said);

  // Then the menu line: each place once as it comes round, in the menu's order.
  std::vector<int> places;
  for (const std::string& line : said) {
    const auto dot = line.find(". ");
    if (dot == std::string::npos || dot == 0 || dot > 2) continue;
    if (!std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(dot), ::isdigit)) {
      continue;
    }
    places.push_back(std::atoi(line.c_str()));
  }
  ASSERT_GE(places.size(), 10U) << ::testing::PrintToString(said);
  for (std::size_t k = 1; k < places.size(); ++k) {
    EXPECT_EQ(places[k], places[k - 1] % 36 + 1) << ::testing::PrintToString(places);
  }
  EXPECT_TRUE(std::find(said.begin(), said.end(), "3. Lloyds") != said.end() ||
              std::find(places.begin(), places.end(), 3) == places.end());
  EXPECT_TRUE(std::find(said.begin(), said.end(), "15. Number 10 Downing Street") != said.end() ||
              std::find(places.begin(), places.end(), 15) == places.end());
}

}  // namespace
}  // namespace korindel::episode3::testing
