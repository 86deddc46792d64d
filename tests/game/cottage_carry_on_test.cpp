// A child called away from the burning cottage, the window closed, comes
// back hours later and carries on: the fire has spread no further than when
// the child left, and the walk out ends as it does walked in one go.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "episode1/chapter_one.h"
#include "state/player_file.h"
#include "tests/game/chapter_scripts.h"
#include "tests/support/chapter_settings.h"
#include "tests/support/memory_disk.h"
#include "tests/support/memory_left_chapters.h"
#include "tests/support/scenario.h"
#include "tests/support/temporary_directory.h"

namespace korindel::game {
namespace {

constexpr const char* kQuestion = "Last time you left Chapter 1 midway. Carry on from there? (Y/N)";

class CottageCarryOn : public ::testing::Test {
 protected:
  CottageCarryOn() {
    NewPlayer();
    registry.Add('1', [] {
      return std::make_unique<episode1::ChapterOne>([] {
        return platform::CalendarDate{7, 3, 1991};
      });
    });
  }
  void NewPlayer() {
    disk = {};
    state::PlayerFile(disk).Write(1, state::PlayerRecord::Fresh("TOM", 1, 9, 'M'));
  }
  testing::ScenarioResult Play(const std::string& script, double clock_s,
                               testing::MemoryLeftChapters* left) {
    driver::RunSettings settings = testing::TomsChapterOneSettings(directory.path(), disk, clock_s);
    settings.left_chapters = left;
    return testing::PlayScenario(registry, script, settings);
  }

  std::string Dumped(const std::string& name) {
    std::ifstream in(directory.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testing::TemporaryDirectory directory;
  testing::MemoryDisk disk;
  driver::ProgramRegistry registry;
};

TEST_F(CottageCarryOn, TheFireWaitsForAChildWhoCarriesOnHoursLater) {
  const std::string opening = Wait("E=Examine  O=Open  T=Take");
  const std::string walk = CottageWalk({});
  // Left halfway through the walk, at a step of it.
  const std::size_t halfway = walk.find("\nkey ", walk.size() / 2) + 1;
  const std::string stand_still = "sleep 2\nscreen ";

  // The same child standing still there for two seconds, never called away.
  const auto straight =
      Play(opening + walk.substr(0, halfway) + stand_still + "straight.txt\nend\n", ChapterClock(1),
           nullptr);
  ASSERT_EQ(straight.report.status, driver::RunStatus::kCompleted) << straight.err;

  NewPlayer();
  testing::MemoryLeftChapters left;
  const auto called_away =
      Play(opening + walk.substr(0, halfway) + "screen left.txt\nclose\n", ChapterClock(1), &left);
  ASSERT_EQ(called_away.report.status, driver::RunStatus::kCompleted) << called_away.err;
  ASSERT_EQ(left.kept.count("1"), 1u);
  const auto back = Play(Wait(kQuestion) + Typed("y") + opening + "screen back.txt\n" +
                             stand_still + "later.txt\nend\n",
                         ChapterClock(1) + 6 * 3600.0, &left);
  ASSERT_EQ(back.report.status, driver::RunStatus::kCompleted) << back.err;
  EXPECT_EQ(Dumped("back.txt"), Dumped("left.txt"));
  // Two seconds on, the fire has spread as far as for the child never called away.
  EXPECT_EQ(Dumped("later.txt"), Dumped("straight.txt"));
}

}  // namespace
}  // namespace korindel::game
