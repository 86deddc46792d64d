// Chapter three played as a child would: read the briefing, wait for the
// right place on the menu line and press Space, read each visit to its
// end, and what the chapter leaves in the hand-off block and the record.
#include "tests/episode3/london_scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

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

std::string Repeated(std::string_view piece, int times) {
  std::string line;
  for (int i = 0; i < times; ++i) line += piece;
  return line;
}

bool StartsWith(const std::string& row, const std::string& start) {
  return row.starts_with(start);
}

std::vector<std::string> RowsOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// Where everything stands: the briefing's window, its title box and pages,
// the abort line, the panel's double box and its status line.
TEST_F(LondonScenario, TheBriefingAndTheMainScreenAreLaidOutByRowAndColumn) {
  const auto result = Play(
      "wait \"6)  Facts about the Korindel.\"\nwait \"Press <RETURN> to continue\"\n"
      "screen page_one.txt\nkey enter\n"
      "wait \"be less expensive than you expect.\"\nwait \"Press <RETURN> to continue\"\n"
      "screen page_two.txt\nkey enter\nwait \"Cash Remaining\"\nscreen main.txt\nend\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  const auto one = RowsOf(directory.path() / "page_one.txt");
  ASSERT_EQ(one.size(), 25u);
  EXPECT_EQ(one[6], std::string(15, ' ') + "\u250c" + Repeated("\u2500", 48) + "\u2510" +
                        std::string(15, ' '));
  EXPECT_PRED2(StartsWith, one[8],
               std::string(15, ' ') + "\u2502" + std::string(8, ' ') +
                   "\u2502 C H A P T E R    T H R E E \u2502");
  EXPECT_PRED2(StartsWith, one[10],
               std::string(15, ' ') + "\u2502" + "   All the information you need can be found");
  EXPECT_PRED2(
      StartsWith, one[20],
      std::string(15, ' ') + "\u2502" + std::string(8, ' ') + " Press <RETURN> to continue >");
  EXPECT_EQ(one[24], std::string(58, ' ') + "  Press <ESC> to Abort");

  const auto two = RowsOf(directory.path() / "page_two.txt");
  ASSERT_EQ(two.size(), 25u);
  EXPECT_NE(two[7].find("\u2502   You must also arrange to hire a Helicopter"), std::string::npos);
  EXPECT_EQ(two[8].find("C H A P T E R"), std::string::npos);  // the title box cleared

  const auto main = RowsOf(directory.path() / "main.txt");
  ASSERT_EQ(main.size(), 25u);
  const std::string across = Repeated("\u2550", 58);
  EXPECT_EQ(main[6], std::string(10, ' ') + "\u2554" + across + "\u2557" + std::string(10, ' '));
  EXPECT_EQ(main[21], std::string(10, ' ') + "\u255a" + across + "\u255d" + std::string(10, ' '));
  EXPECT_EQ(main[20], std::string(10, ' ') + "\u2551 Information Collected : 0" +
                          std::string(7, ' ') + "Cash Remaining : \u00a3" + "8,000  \u2551" +
                          std::string(10, ' '));
  EXPECT_EQ(main[24], std::string(58, ' ') + "  Press <ESC> to Abort");
}

}  // namespace
}  // namespace korindel::episode3::testing
