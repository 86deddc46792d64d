// Chapter two started the way the game starts it: the launcher signs a
// returning player in who has finished chapter one, and hands on to
// chapter two, which plays for them and saves into their record.
#include <gtest/gtest.h>

#include "launcher/launcher.h"
#include "tests/episode2/chapter_two_scenario.h"

namespace korindel::episode2::testing {
namespace {

class ChapterTwoAfterTheLauncher : public ChapterTwoScenario {
 protected:
  korindel::testing::ScenarioResult PlayFromTheLauncher(const std::string& script) {
    driver::ProgramRegistry launcher_and_chapter_two;
    launcher_and_chapter_two.Add('0', [] { return std::make_unique<launcher::Launcher>(); });
    launcher_and_chapter_two.Add('2', [] { return std::make_unique<ChapterTwo>(); });
    driver::RunSettings settings = BaseSettings();
    settings.champion = false;
    settings.start_dispatch_code = '0';
    return korindel::testing::PlayScenario(launcher_and_chapter_two, script, settings);
  }
  // Where the board the script leads to stands, read as in the other runs.
  std::vector<Move> SolutionFromTheLauncher(const std::string& script, int marker_colour) {
    const auto seen = PlayFromTheLauncher(script + "wait \"< To\"\npixels board.txt\nend\n");
    EXPECT_EQ(seen.report.status, driver::RunStatus::kCompleted) << seen.err;
    return SolvingMoves(ReadShownBoard(directory.path() / "board.txt"), marker_colour);
  }
};

TEST_F(ChapterTwoAfterTheLauncher, AReturningPlayerCarriesOnIntoChapterTwoAndItIsSaved) {
  state::PlayerRecord ann = state::PlayerRecord::Fresh("ANN", 4, 9, 'F');
  ann.set_chapters_done(1);
  ann.set_capital(9000);
  Store({state::PlayerRecord::Fresh("TOM", 3, 8, 'M'), ann});
  const std::string to_journal = R"(
wait "Please type in your Name"
type "ann"
key Enter
wait "you left off? >"
key Enter
wait "You have £9,000  in cash, courtesy"
)" + Consent() + "wait \"< To\"\n" +
                                 Entry("h");
  const std::string to_map =
      to_journal + Typed(SolutionFromTheLauncher(to_journal, 1)) + OnToTheMap();
  const auto result = PlayFromTheLauncher(to_map + Typed(SolutionFromTheLauncher(to_map, 2)) +
                                          "wait \"Well Done, Ann!\"\n" +
                                          "wait \"Do you want to carry on? >\"\ntype \"y\"\n"
                                          "key enter\n");

  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.report.programs_started, 2);
  EXPECT_EQ(result.byte(16), '3');
  EXPECT_EQ(result.byte(3) + 256 * result.byte(4), 8990);
  const state::PlayerRecord saved = Record(2);
  EXPECT_EQ(saved.chapters_done(), 2);
  EXPECT_EQ(saved.capital(), 8990);
  EXPECT_EQ(saved.chapter_two_score(), result.byte(6));
  EXPECT_EQ(saved.chapter_two_variant(), result.byte(8));
  EXPECT_EQ(saved.player_name(), ann.player_name());
  EXPECT_EQ(saved.level(), 4);
}

}  // namespace
}  // namespace korindel::episode2::testing
