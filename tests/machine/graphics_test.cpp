#include "machine/graphics.h"

#include <gtest/gtest.h>

#include <numbers>

#include "machine/screen_text.h"

namespace korindel::platform {
namespace {

class GraphicsTest : public ::testing::Test {
 protected:
  GraphicsTest() { graphics.EnterMode(); }
  int Lit() const {
    int n = 0;
    for (int y = 0; y < VideoMemory::kHeight; ++y) {
      for (int x = 0; x < VideoMemory::kWidth; ++x) n += video.pixel(x, y) != 0;
    }
    return n;
  }
  VideoMemory video;
  Graphics graphics{video};
};

TEST_F(GraphicsTest, ColourNumbersAboveThreeDrawAsThree) {
  graphics.Pset({1, 1}, 7);
  graphics.Line({0, 5}, {10, 5}, 200);
  graphics.FilledBox({20, 20}, {22, 22}, 4);
  graphics.Circle({50, 50}, 5, 9);
  EXPECT_EQ(video.pixel(1, 1), 3);
  EXPECT_EQ(video.pixel(10, 5), 3);
  EXPECT_EQ(video.pixel(21, 21), 3);
  EXPECT_EQ(video.pixel(55, 50), 3);
}

TEST_F(GraphicsTest, ViewportShiftsCoordinatesClipsAndReadsMinusOneOutside) {
  graphics.SetViewport({31, 3}, {286, 195}, 3, 0);
  EXPECT_EQ(video.pixel(31, 3), 3);  // filled inside
  EXPECT_EQ(video.pixel(30, 2), 0);  // border colour 0 just outside
  EXPECT_EQ(video.pixel(287, 196), 0);
  graphics.Pset({0, 0}, 1);
  EXPECT_EQ(video.pixel(31, 3), 1);
  EXPECT_EQ(graphics.ReadPoint({0, 0}), 1);
  EXPECT_EQ(graphics.ReadPoint({-1, 0}), -1);
  EXPECT_EQ(graphics.ReadPoint({256, 0}), -1);
  EXPECT_EQ(graphics.ReadPoint({0, 193}), -1);
  graphics.Line({-40, 10}, {300, 10}, 2);  // clipped at both edges
  EXPECT_EQ(video.pixel(30, 13), 0);
  EXPECT_EQ(video.pixel(31, 13), 2);
  EXPECT_EQ(video.pixel(286, 13), 2);
  EXPECT_EQ(video.pixel(287, 13), 0);
  graphics.CancelViewport();
  EXPECT_EQ(graphics.ReadPoint({30, 2}), 0);
}

TEST_F(GraphicsTest, ViewportWithoutFillOrBorderPaintsNothing) {
  graphics.FilledBox({0, 0}, {319, 199}, 2);
  graphics.SetViewport({10, 10}, {50, 50}, std::nullopt, std::nullopt);
  EXPECT_EQ(video.pixel(9, 9), 2);
  EXPECT_EQ(video.pixel(30, 30), 2);
}

TEST_F(GraphicsTest, LinesAreTheSamePixelsBothWaysAndClipWithoutBending) {
  VideoMemory other;
  Graphics reverse(other);
  reverse.EnterMode();
  for (const auto& [a, b] : std::vector<std::pair<Point, Point>>{
           {{0, 0}, {4, 1}}, {{3, 7}, {90, 40}}, {{100, 5}, {97, 180}}, {{0, 199}, {319, 0}}}) {
    graphics.Line(a, b, 1);
    reverse.Line(b, a, 1);
  }
  EXPECT_EQ(video.bytes(), other.bytes());
  // An end beyond the screen: the on-screen pixels are the true line's.
  graphics.EnterMode();
  graphics.Line({-10, 0}, {30, 20}, 1);
  EXPECT_EQ(video.pixel(0, 5), 1);
  EXPECT_EQ(video.pixel(30, 20), 1);
}

TEST_F(GraphicsTest, FilledBoxBeyondTheScreenFillsItAll) {
  graphics.FilledBox({0, 0}, {320, 200}, 2);
  EXPECT_EQ(Lit(), 320 * 200);
}

TEST_F(GraphicsTest, PaintStopsAtTheBorderColourOnly) {
  graphics.Box({10, 10}, {40, 40}, 1);
  graphics.Line({11, 25}, {39, 25}, 2);  // another colour is painted over
  graphics.Paint({20, 20}, 3, 1);
  EXPECT_EQ(video.pixel(20, 20), 3);
  EXPECT_EQ(video.pixel(20, 25), 3);
  EXPECT_EQ(video.pixel(20, 35), 3);
  EXPECT_EQ(video.pixel(10, 10), 1);
  EXPECT_EQ(video.pixel(5, 5), 0);
  graphics.Paint({10, 10}, 2, 1);  // a seed on the border paints nothing
  EXPECT_EQ(video.pixel(10, 10), 1);
}

TEST_F(GraphicsTest, PaintDoesNotLeakThroughADiagonalGap) {
  graphics.Line({10, 10}, {30, 30}, 1);  // a diagonal wall, pixels touching by corners
  graphics.Line({10, 10}, {30, 10}, 1);
  graphics.Line({30, 10}, {30, 30}, 1);
  graphics.Paint({25, 15}, 2, 1);
  EXPECT_EQ(video.pixel(25, 15), 2);
  EXPECT_EQ(video.pixel(15, 25), 0);
}

TEST_F(GraphicsTest, ArcCoversOnlyItsAnglesAndNegativeAnglesDrawRadii) {
  graphics.Circle({100, 100}, 20, 1, ArcAngles{0.0, std::numbers::pi / 2}, 1.0);
  EXPECT_EQ(video.pixel(120, 100), 1);  // angle 0: right
  EXPECT_EQ(video.pixel(100, 80), 1);   // a quarter turn: up
  EXPECT_EQ(video.pixel(80, 100), 0);
  EXPECT_EQ(video.pixel(100, 120), 0);
  graphics.Circle({200, 100}, 20, 2, ArcAngles{-0.001, -std::numbers::pi}, 1.0);
  EXPECT_EQ(video.pixel(210, 100), 2);  // radius to angle 0
  EXPECT_EQ(video.pixel(190, 100), 2);  // radius to the half turn
  EXPECT_EQ(graphics.pen(), (Point{200, 100}));
}

TEST_F(GraphicsTest, DefaultAspectFlattensACircle) {
  graphics.Circle({160, 100}, 30, 1);
  EXPECT_EQ(video.pixel(190, 100), 1);
  EXPECT_EQ(video.pixel(160, 75), 1);  // 30 × 5/6 = 25 up
  EXPECT_EQ(video.pixel(160, 70), 0);
}

// A four-colour image over a four-colour background, on even and odd lines.
TEST_F(GraphicsTest, PutCombinesWithEveryAction) {
  struct Case {
    PutAction action;
    int expected[4];  // for image colour 0..3 over background colour 2
  };
  const Case cases[] = {
      {PutAction::kPset, {0, 1, 2, 3}}, {PutAction::kPreset, {3, 2, 1, 0}},
      {PutAction::kAnd, {0, 0, 2, 2}},  {PutAction::kOr, {2, 3, 2, 3}},
      {PutAction::kXor, {2, 3, 0, 1}},
  };
  for (int c = 0; c < 4; ++c) graphics.Pset({c, c & 1}, c);
  const Image image = graphics.Get({0, 0}, {3, 1});
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 2);
  for (const Case& test : cases) {
    graphics.FilledBox({100, 100}, {110, 110}, 2);
    graphics.Put({100, 100}, image, test.action);
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(video.pixel(100 + c, 100 + (c & 1)), test.expected[c])
          << "action " << static_cast<int>(test.action) << ", colour " << c;
    }
  }
}

TEST_F(GraphicsTest, XorPutTwiceRestoresTheBackground) {
  graphics.Circle({50, 50}, 8, 3);
  const Image footprint = graphics.Get({40, 40}, {51, 49});
  graphics.FilledBox({100, 0}, {200, 100}, 1);
  graphics.Line({100, 0}, {200, 100}, 2);
  const VideoMemory::Bytes before = video.bytes();
  graphics.Put({120, 30}, footprint, PutAction::kXor);
  EXPECT_NE(video.bytes(), before);
  graphics.Put({120, 30}, footprint, PutAction::kXor);
  EXPECT_EQ(video.bytes(), before);
}

TEST_F(GraphicsTest, TextGoesIntoCellsUnmovedByTheViewportAndReadsBack) {
  graphics.SetViewport({31, 3}, {286, 195}, 3, 0);
  graphics.PrintText(17, 9, "Location");
  EXPECT_EQ(ScreenRow(video, 16).substr(8, 8), "Location");
  graphics.PrintText(1, 38, "Fire!");  // runs on into the next row
  EXPECT_EQ(ScreenRow(video, 0).substr(37), "Fir");
  EXPECT_EQ(ScreenRow(video, 1).substr(0, 2), "e!");
}

// Every colour but the background counts as lit, on even and odd cell
// rows alike and out to the last column; a cell whose pixels form no
// letter reads as a blank.
TEST_F(GraphicsTest, TextInEveryColourReadsBackAndAStrayPixelSpoilsOnlyItsCell) {
  const struct {
    int row;
    int column;
    const char* text;
    int colour;
  } cases[] = {{1, 1, "Fire", 1}, {2, 36, "Chart", 2}, {25, 33, "f400 ok", 3}};
  for (const auto& c : cases) {
    graphics.PrintText(c.row, c.column, c.text, c.colour);
    EXPECT_EQ(ScreenRow(video, c.row - 1)
                  .substr(static_cast<std::size_t>(c.column - 1), 7)
                  .substr(0, std::string_view(c.text).size()),
              c.text);
  }
  graphics.Pset({7, 7}, 2);  // the bottom right pixel of the cell of the F
  EXPECT_EQ(ScreenRow(video, 0).substr(0, 4), " ire");
}

}  // namespace
}  // namespace korindel::platform
