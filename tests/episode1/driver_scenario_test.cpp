// Chapter one through the headless driver, started from the hand-off block
// the launcher leaves or in Champion mode: the opening, the way out of the
// front door with nothing, going back in, giving up with ESC, burnt in the
// fire, and the extinguisher spent.
#include <gtest/gtest.h>

#include <string>

#include "episode1/chapter_one.h"
#include "machine/clock.h"
#include "state/player_file.h"
#include "tests/episode1/cottage_harness.h"
#include "tests/support/memory_disk.h"
#include "tests/support/scenario.h"
#include "tests/support/temporary_directory.h"

namespace korindel::episode1 {
namespace {

class ChapterOneScenario : public ::testing::Test {
 protected:
  ChapterOneScenario() {
    state::PlayerFile(disk).Write(1, state::PlayerRecord::Fresh("TOM", 1, 9, 'M'));
    registry.Add('1', [] {
      return std::make_unique<ChapterOne>([] { return CalendarDate{7, 3, 1991}; });
    });
  }
  testing::ScenarioResult Play(std::string_view script) {
    driver::RunSettings settings;
    settings.data_directory = settings.output_directory = directory.path();
    settings.start_clock_s = 10 * 3600.0;
    settings.start_dispatch_code = '1';
    // Record 1, £12000 at level 1, a boy of 9 on drive C.
    settings.start_handoff =
        state::HandoffBlock::Bytes{1, 0, 0xE0, 0x2E, 1, 9, 'M', 0, 0, 'C', 0, 0, 0, 0, 0, '1'};
    settings.disk = &disk;
    return testing::PlayScenario(registry, script, settings);
  }
  std::vector<std::uint8_t> FileBytes() { return disk.file(state::PlayerFile::kFileName); }

  testing::TemporaryDirectory directory;  // the hand-off file
  testing::MemoryDisk disk;
  driver::ProgramRegistry registry;
};

TEST_F(ChapterOneScenario, TheOpeningLeadsIntoTheCottage) {
  const auto result = Play(R"(
wait "C H A P T E R    O N E"
expect "Pettigrew's Diary"
wait "Look, his cottage has caught fire!"
expect "You are walking peacefully through"
expect "      when you smell burning.     "
expect "You open the door and investigate."
wait "Birds-eye view of downstairs"
expect "Location"
expect "Object"
expect "E=Examine  O=Open  T=Take"
key Esc
wait "ABORT GAME"
expect "Are you sure? > "
type "n"
key Enter
wait "E=Examine  O=Open  T=Take"
key Esc
wait "Are you sure? > "
type "y"
key Enter
)");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  const state::PlayerRecord untouched = state::PlayerRecord::Fresh("TOM", 1, 9, 'M');
  const auto& fresh = untouched.bytes();
  EXPECT_EQ(FileBytes(), std::vector<std::uint8_t>(fresh.begin(), fresh.end()));
}

TEST_F(ChapterOneScenario, OutOfTheFrontDoorWithNothingSendsThePlayerBackIn) {
  const auto result = Play(R"(
wait "E=Examine  O=Open  T=Take"
key Right
key Right
wait "At last, out of the Inferno!"
wait "Nothing at all!"
wait "There is more to find inside"
expect "You'll have to go back again"
wait "Press <ENTER> to continue > "
key Esc
wait "E=Examine  O=Open  T=Take"
expect "Birds-eye view of downstairs"
key Esc
wait "Are you sure? > "
key Esc
)");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
}

// At 11:00:12 the fire reaches a Champion who stands still at the front
// door after a little more than a minute.
TEST_F(ChapterOneScenario, StandingStillInTheFireBurnsAndTryingAgainStartsTheChapterOver) {
  driver::RunSettings settings;
  settings.data_directory = settings.output_directory = directory.path();
  settings.start_clock_s = 11 * 3600.0 + 12;
  settings.start_dispatch_code = '1';
  settings.champion = true;
  const auto result = testing::PlayScenario(registry, R"(
wait "E=Examine  O=Open  T=Take"
wait "You have been burnt to a crisp" 300
expect "Making it a mite uncomfortable"
expect "for you to continue your Quest"
wait "Want to try again? > "
type "y"
key Enter
wait "C H A P T E R    O N E"
wait "E=Examine  O=Open  T=Take"
)",
                                            settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.report.programs_started, 2);
  EXPECT_EQ(result.byte(16), '1');
}

// At 11:00:38 a Champion who takes the extinguisher from the kitchen
// cabinet and stands still there is soon in the flames: the extinguisher
// puffs until it is exhausted, and the next flame burns.
TEST_F(ChapterOneScenario, TheExtinguisherHoldsTheFireOffUntilItIsExhausted) {
  constexpr double kStart_s = 11 * 3600.0 + 38;
  std::string walk;
  {
    CottageHarness h(kStart_s, 5);
    h.EnterFromTheOpening();
    h.WalkTo({215, 70});
    h.Press('O');
    h.WalkTo({175, 35});
    h.Press('E');
    h.Press('O');
    h.Press('T');
    ASSERT_EQ(h.state().extinguisher, Extinguisher::kCarried);
    walk = h.keys_walked;
  }
  driver::RunSettings settings;
  settings.data_directory = settings.output_directory = directory.path();
  settings.start_clock_s = kStart_s;
  settings.start_dispatch_code = '1';
  settings.champion = true;
  const auto result =
      testing::PlayScenario(registry, "wait \"E=Examine  O=Open  T=Take\"\n" + walk + R"(
wait "exhausted!" 120
wait "You have been burnt to a crisp" 120
wait "Want to try again? > "
type "n"
key Enter
)",
                            settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
}

}  // namespace
}  // namespace korindel::episode1
