// The chapter's pictures against the reference scenes, which are compared
// with the reference interpreter elsewhere: the world map, the search chart
// and the journal's island in close-up, drawn by the chapter, must be the
// scenes pixel for pixel (the chart's grid labels are text cells, left out
// of its scene).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "episode4/close_up.h"
#include "episode4/island_candidate.h"
#include "episode4/search_chart.h"
#include "episode4/world_map.h"
#include "platform/draw_macro.h"
#include "tests/support/test_machine.h"

namespace korindel::episode4 {
namespace {

std::string SceneFile(const char* name) {
  std::ifstream in(std::string(KORINDEL_SOURCE_DIR) + "/tests/reference/scenes/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replays the few statements the chapter's scenes use.
void DrawScene(platform::Graphics& graphics, const std::string& scene) {
  std::istringstream lines(scene);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '\'') continue;
    const std::string keyword = line.substr(0, line.find(' '));
    const std::string rest = line.substr(keyword.size() + (line.size() > keyword.size() ? 1 : 0));
    if (keyword == "SCREEN") {
      graphics.EnterMode();
      continue;
    }
    if (keyword == "COLOR") {
      graphics.SetBackground(std::stoi(rest.substr(0, rest.find(','))));
      graphics.SetPalette(std::stoi(rest.substr(rest.find(',') + 1)));
      continue;
    }
    if (keyword == "DRAW") {
      platform::Draw(graphics, rest.substr(1, rest.size() - 2));
      continue;
    }
    // The numbers and the box style, with the brackets and commas gone.
    std::vector<std::string> args;
    std::string piece;
    for (const char c : rest + ",") {
      if (c == '(' || c == ')' || c == ',' || c == '-') {
        if (!piece.empty()) args.push_back(piece);
        piece.clear();
      } else {
        piece += c;
      }
    }
    const auto number = [&](std::size_t i) { return std::stoi(args.at(i)); };
    const platform::Point a{number(0), number(1)};
    if (keyword == "PSET") {
      graphics.Pset(a, number(2));
    } else if (keyword == "PAINT") {
      graphics.Paint(a, number(2), number(3));
    } else if (keyword == "CIRCLE") {
      graphics.Circle(a, number(2), number(3));
    } else if (keyword == "VIEW") {
      graphics.SetViewport(a, {number(2), number(3)}, number(4), number(5));
    } else if (keyword == "LINE") {
      const platform::Point b{number(2), number(3)};
      const int colour = number(4);
      const std::string style = args.size() > 5 ? args[5] : "";
      if (style == "BF") {
        graphics.FilledBox(a, b, colour);
      } else if (style == "B") {
        graphics.Box(a, b, colour);
      } else {
        graphics.Line(a, b, colour);
      }
    } else {
      FAIL() << "a statement the scenes do not use: " << line;
    }
  }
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
  DrawScene(scene.machine.graphics(), SceneFile("world_map.bas"));
  EXPECT_EQ(Differences(chapter.video(), scene.video(), NoText), 0);
  EXPECT_GT(LandPixels(scene.video()), 1000);
}

TEST(ChapterPictures, TheSearchChartIsItsSceneBesideTheGridLabels) {
  testing::TestMachine chapter;
  platform::TextOutput text(chapter.machine);
  DrawSearchChart(chapter.machine.graphics(), text);
  testing::TestMachine scene;
  DrawScene(scene.machine.graphics(), SceneFile("chapter4_search_chart.bas"));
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
  DrawScene(scene.machine.graphics(), SceneFile("chapter4_close_up.bas"));
  EXPECT_EQ(Differences(chapter.video(), scene.video(), NoText), 0);
  EXPECT_GT(LandPixels(scene.video()), 500);
}

}  // namespace
}  // namespace korindel::episode4
