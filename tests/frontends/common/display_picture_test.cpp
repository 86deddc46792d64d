/*
 * Checks how video memory becomes the picture a player sees, and where that picture goes in a
 * window. ComposePicture is given a moment, which says whether blinking characters and the cursor
 * are lit and whether the monitor is monochrome; its image is compared with RenderScreen's or
 * searched for the colours in one cell. The blink clock's tests cover when those lit states turn.
 * The layout tests need no video memory: they work on window sizes alone.
 */
#include "frontends/common/display_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "frontends/common/picture_layout.h"

namespace korindel::platform {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

// Colours found in a cell of the picture.
std::vector<Rgb> ColoursIn(const ScreenImage& image, int row, int column, int first_line = 0,
                           int lines = kCellHeight) {
  std::vector<Rgb> colours;
  for (int y = row * kCellHeight + first_line; y < row * kCellHeight + first_line + lines; ++y) {
    for (int x = column * kCellWidth; x < (column + 1) * kCellWidth; ++x) {
      const Rgb colour = image.at(x, y);
      if (std::find(colours.begin(), colours.end(), colour) == colours.end()) {
        colours.push_back(colour);
      }
    }
  }
  return colours;
}

class Picture : public ::testing::Test {
 protected:
  Picture() {
    video.PutCell(3, 5, 'A', 0x80 | 0x1E);  // blinking yellow on blue
    video.PutCell(4, 5, 'B', 0x70);         // reverse video
    video.cursor() = {10, 20, true};
  }
  // The 1 and 0 are the same as in the RenderScreen calls below, so the two images can be compared
  // byte for byte.
  ScreenImage Compose(DisplayMoment moment) const { return ComposePicture(video, 1, 0, moment); }

  VideoMemory video;
};

TEST_F(Picture, LitMomentWithoutCursorIsTheMachinesScreenImage) {
  // A default moment has the cursor lit, so it must be hidden before the images can match.
  video.cursor().visible = false;
  EXPECT_EQ(Compose({}).rgb, RenderScreen(video, 1, 0).rgb);
}

TEST_F(Picture, BlinkingCharactersGoDarkInTheirBackground) {
  // The top bit of 0x9E makes the cell blink and is no part of its background, which stays colour
  // 1; 0x70 lacks that bit.
  const ScreenImage dark = Compose({.blinking_lit = false});
  EXPECT_EQ(ColoursIn(dark, 3, 5), std::vector<Rgb>{CgaColour(1)});
  EXPECT_EQ(ColoursIn(dark, 4, 5).size(), 2u);  // the still cell keeps its letter
  EXPECT_EQ(ColoursIn(Compose({}), 3, 5).size(), 2u);
}

TEST_F(Picture, TheCursorIsTwoLinesInTheCellsForegroundWhenLit) {
  // A space has no ink of its own, so any colour 14 in this cell comes from the cursor.
  video.PutCell(10, 20, ' ', 0x1E);
  EXPECT_EQ(ColoursIn(Compose({}), 10, 20, 13, 2), std::vector<Rgb>{CgaColour(14)});
  EXPECT_EQ(ColoursIn(Compose({}), 10, 20, 0, 13), std::vector<Rgb>{CgaColour(1)});
  EXPECT_EQ(ColoursIn(Compose({.cursor_lit = false}), 10, 20), std::vector<Rgb>{CgaColour(1)});
  video.cursor().visible = false;
  EXPECT_EQ(ColoursIn(Compose({}), 10, 20), std::vector<Rgb>{CgaColour(1)});
}

TEST_F(Picture, GraphicsModeKeepsItsColoursAndHasNoCursor) {
  video.SetMode(VideoMode::kGraphics320);
  video.SetPixel(0, 0, 2);
  // The cursor is made visible after the mode change, so it is the mode that keeps it out of the
  // picture.
  video.cursor() = {0, 0, true};
  EXPECT_EQ(Compose({.blinking_lit = false, .monochrome = true}).rgb,
            RenderScreen(video, 1, 0).rgb);
}

struct MonoCase {
  int attribute;
  Rgb foreground;
  Rgb background;
};
// GoogleTest finds this by the type's namespace and uses it to name a failing case.
void PrintTo(const MonoCase& c, std::ostream* out) {
  *out << "attribute " << c.attribute;
}

class Monochrome : public ::testing::TestWithParam<MonoCase> {};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{0xAA, 0xAA, 0xAA};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

TEST_P(Monochrome, ShowsAnAttributeAsTheMonitorDoes) {
  VideoMemory video;
  video.PutCell(0, 0, 'X', static_cast<std::uint8_t>(GetParam().attribute));
  video.cursor().visible = false;
  const ScreenImage image = ComposePicture(video, 1, 0, {.monochrome = true});
  const std::vector<Rgb> colours = ColoursIn(image, 0, 0);
  EXPECT_NE(std::find(colours.begin(), colours.end(), GetParam().background), colours.end());
  EXPECT_NE(std::find(colours.begin(), colours.end(), GetParam().foreground), colours.end());
  // The cell's colours do not tell ink from background: grey on black and black on grey hold the
  // same two. The foreground is therefore asked for directly.
  EXPECT_EQ(MonochromeColoursOf(GetParam().attribute).foreground, GetParam().foreground);
}

// In these cases a foreground of 0 on a background other than 0 gives reverse video, while 0x1E
// loses its background to black and 0x00 stays black throughout.
INSTANTIATE_TEST_SUITE_P(Attributes, Monochrome,
                         ::testing::Values(MonoCase{0x07, kGrey, kBlack},
                                           MonoCase{0x0F, kWhite, kBlack},
                                           MonoCase{0x1E, kWhite, kBlack},  // colours become light
                                           MonoCase{0x70, kBlack, kGrey},   // reverse video
                                           MonoCase{0x30, kBlack, kGrey},
                                           MonoCase{0x00, kBlack, kBlack}));

TEST(BlinkClock, CharactersTurnEverySixteenFramesAndTheCursorEveryEight) {
  EXPECT_TRUE(BlinkClock::CharactersLit(0.0));
  EXPECT_FALSE(BlinkClock::CharactersLit(BlinkClock::kCharacterHalf_ms + 1));
  EXPECT_FALSE(BlinkClock::CursorLit(BlinkClock::kCursorHalf_ms + 1));
  EXPECT_TRUE(BlinkClock::CursorLit(2 * BlinkClock::kCursorHalf_ms + 1));
  // The answer is a moment on the clock, not a wait: at 10 ms it is the whole half period, not 10
  // ms less. With nothing blinking it is infinite.
  EXPECT_DOUBLE_EQ(BlinkClock::NextChange_ms(10.0, true, true), BlinkClock::kCursorHalf_ms);
  EXPECT_DOUBLE_EQ(BlinkClock::NextChange_ms(10.0, true, false), BlinkClock::kCharacterHalf_ms);
  EXPECT_TRUE(std::isinf(BlinkClock::NextChange_ms(10.0, false, false)));
}

struct LayoutCase {
  int window_width;
  int window_height;
  int scale;
  PixelRect picture;
};
void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.window_width << "x" << c.window_height << " at scale " << c.scale;
}

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesThePictureCentred) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(PictureRect(c.window_width, c.window_height, c.scale), c.picture);
}

// Scale 0 fits a 4:3 picture: 1080 lines give 1440 across, and (1920 - 1440) / 2 leaves 240 at
// each side. Other scales multiply 640 by 400 and drop until the picture fits, but not below 1, so
// a 300 wide window starts it at (300 - 640) / 2 = -170.
INSTANTIATE_TEST_SUITE_P(
    Windows, Layout,
    ::testing::Values(LayoutCase{640, 480, 0, {0, 0, 640, 480}},
                      LayoutCase{1920, 1080, 0, {240, 0, 1440, 1080}},  // bars at the sides
                      LayoutCase{800, 1000, 0, {0, 200, 800, 600}},     // bars above and below
                      LayoutCase{640, 400, 1, {0, 0, 640, 400}},
                      LayoutCase{1400, 900, 2, {60, 50, 1280, 800}},
                      LayoutCase{1000, 700, 3, {180, 150, 640, 400}},  // too small for 3
                      LayoutCase{300, 200, 2, {-170, -100, 640, 400}}));

TEST(Layout, TheFirstWindowIsAWholeMultipleOfTheScreen) {
  EXPECT_EQ(FirstWindowSize(2, 1920, 1080).width, 1280);
  EXPECT_EQ(FirstWindowSize(2, 1920, 1080).height, 800);
  // Scale 0 counts in steps of 640 by 480: twice that fits 1080 lines, three times would need
  // 1440.
  EXPECT_EQ(FirstWindowSize(0, 1920, 1080).width, 1280);
  EXPECT_EQ(FirstWindowSize(0, 1920, 1080).height, 960);
  EXPECT_EQ(FirstWindowSize(0, 800, 600).width, 640);
}

}  // namespace
}  // namespace korindel::platform
