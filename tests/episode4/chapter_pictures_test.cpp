// The chapter's pictures against the pictures of its tables that the
// reference interpreter's answers are checked against: the world map, the
// search chart and the journal's island in close-up, drawn by the chapter,
// must be those pixel for pixel.
#include <gtest/gtest.h>

#include <functional>

#include "episode4/close_up.h"
#include "episode4/island_candidate.h"
#include "episode4/search_chart.h"
#include "episode4/world_map.h"
#include "machine/draw_macro.h"
#include "tests/support/test_machine.h"
#include "tools/tables/game_tables.h"

namespace korindel::episode4 {
namespace {

// The picture as the game's table of it is drawn for the reference
// interpreter (tools/tables), whose stored answer it is checked against.
void DrawTable(testing::TestMachine& on, const char* name) {
  const tables::GameTable* table = tables::FindTable(name);
  ASSERT_NE(table, nullptr) << name;
  table->draw(on.machine);
}

// Pixels that differ, outside the text cells the chapter alone prints.
int Differences(const platform::VideoMemory& chapter, const platform::VideoMemory& scene,
                const std::function<bool(int row, int column)>& text_cell) {
  int differences = 0;
  for (int y = 0; y < platform::VideoMemory::kHeight; ++y) {
    for (int x = 0; x < platform::VideoMemory::kWidth; ++x) {
      if (text_cell(y / 8 + 1, x / 8 + 1)) continue;
      if (chapter.pixel(x, y) != scene.pixel(x, y)) ++differences;
    }
  }
  return differences;
}

// Pixels of the land colour: a picture that is not blank.
int LandPixels(const platform::VideoMemory& video) {
  int land = 0;
  for (int y = 0; y < platform::VideoMemory::kHeight; ++y) {
    for (int x = 0; x < platform::VideoMemory::kWidth; ++x) land += video.pixel(x, y) == 1;
  }
  return land;
}

bool NoText(int, int) {
  return false;
}

TEST(ChapterPictures, TheWorldMapIsItsScene) {
  testing::TestMachine chapter;
  EnterChapterGraphics(chapter.machine.graphics());
  DrawWorldMap(chapter.machine.graphics());
  testing::TestMachine scene;
  DrawTable(scene, "world_map");
  EXPECT_EQ(Differences(chapter.video(), scene.video(), NoText), 0);
  EXPECT_GT(LandPixels(scene.video()), 1000);
}

TEST(ChapterPictures, TheSearchChartIsItsSceneBesideTheGridLabels) {
  testing::TestMachine chapter;
  platform::TextOutput text(chapter.machine);
  DrawSearchChart(chapter.machine.graphics(), text);
  testing::TestMachine scene;
  DrawTable(scene, "chapter4_chart");
  const auto grid_label = [](int row, int column) {
    const bool column_letters = row == 2 && column >= 7 && column < 7 + 28;
    const bool row_digits = column == 5 && row >= 5 && row <= 21 && row % 2 == 1;
    return column_letters || row_digits;
  };
  EXPECT_EQ(Differences(chapter.video(), scene.video(), grid_label), 0);
  EXPECT_GT(LandPixels(scene.video()), 1000);
  EXPECT_EQ(chapter.Text(1, 6, 28), "A  B  C  D  E  F  G  H  I  J");
  EXPECT_EQ(chapter.Text(20, 4, 1), "9");
}

TEST(ChapterPictures, TheJournalIslandInCloseUpIsItsScene) {
  testing::TestMachine chapter;
  platform::Graphics& graphics = chapter.machine.graphics();
  EnterChapterGraphics(graphics);
  graphics.FilledBox({0, 0}, {320, 200}, 2);
  OpenChartViewport(graphics);
  graphics.FilledBox({10, 22}, {242, 175}, 0);
  const Outline outline = BuildOutline(kJournalIslandShape);
  IslandCandidate island;
  island.outline = outline.macro;
  island.town = kJournalIslandTown;
  island.lake = kJournalIslandLake;
  island.features = 2;
  DrawCloseUpIsland(graphics, island, 3, 0, 6);
  testing::TestMachine scene;
  DrawTable(scene, "chapter4_close_up");
  EXPECT_EQ(Differences(chapter.video(), scene.video(), NoText), 0);
  EXPECT_GT(LandPixels(scene.video()), 500);
}

}  // namespace
}  // namespace korindel::episode4
