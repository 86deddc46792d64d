/*
 * Checks how screen memory becomes a picture of coloured dots. The first tests pin the mapping
 * from a pixel value, palette and background to one of sixteen colours, and from there to red,
 * green and blue; the later ones fill a VideoMemory, render it with RenderScreen and look up
 * single dots. In graphics mode the palette and background passed in decide the colours, in text
 * mode the attribute of each cell does.
 */
#include "machine/screen_image.h"

#include <gtest/gtest.h>

#include "machine/font.h"

namespace korindel::platform {
namespace {

struct PixelColourCase {
  int palette;
  int background;
  int pixel;
  int cga;
};

class HeadlessScreenColours : public ::testing::TestWithParam<PixelColourCase> {};

TEST_P(HeadlessScreenColours, FollowThePaletteAndBackgroundInForce) {
  const PixelColourCase& given = GetParam();
  EXPECT_EQ(CgaColourOfPixel(given.pixel, given.palette, given.background), given.cga);
}

// Pixel 0 shows the background under either palette. Values 1 to 3 give 11, 13 and 15 in palette 1
// and 2, 4 and 6 in palette 0; the last case shows that 7 counts as 3, its low two bits.
INSTANTIATE_TEST_SUITE_P(
    Palettes, HeadlessScreenColours,
    ::testing::Values(PixelColourCase{1, 0, 0, 0}, PixelColourCase{1, 0, 1, 11},
                      PixelColourCase{1, 0, 2, 13}, PixelColourCase{1, 0, 3, 15},
                      PixelColourCase{0, 0, 1, 2}, PixelColourCase{0, 0, 2, 4},
                      PixelColourCase{0, 0, 3, 6}, PixelColourCase{0, 9, 0, 9},
                      PixelColourCase{1, 15, 0, 15}, PixelColourCase{0, 1, 7, 6}));

TEST(HeadlessScreenColours, AreTheSixteenOfTheCgaCard) {
  EXPECT_EQ(CgaColour(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(CgaColour(6), (Rgb{0xAA, 0x55, 0}));
  EXPECT_EQ(CgaColour(7), (Rgb{0xAA, 0xAA, 0xAA}));
  EXPECT_EQ(CgaColour(8), (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(CgaColour(14), (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(CgaColour(15), (Rgb{0xFF, 0xFF, 0xFF}));
}

TEST(HeadlessScreenImage, GraphicsIsThreeHundredAndTwentyByTwoHundredOnEvenAndOddLines) {
  VideoMemory video;
  video.SetMode(VideoMode::kGraphics320);
  for (int x = 0; x < 4; ++x) {
    video.SetPixel(x, 0, x);
    video.SetPixel(x, 1, 3 - x);
  }
  const ScreenImage image = RenderScreen(video, 1, 4);
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 200);
  EXPECT_EQ(image.at(0, 0), CgaColour(4));
  EXPECT_EQ(image.at(1, 0), CgaColour(11));
  EXPECT_EQ(image.at(3, 0), CgaColour(15));
  EXPECT_EQ(image.at(0, 1), CgaColour(15));
  EXPECT_EQ(image.at(2, 1), CgaColour(11));
  EXPECT_EQ(image.at(3, 1), CgaColour(4));
}

// Which of a cell's 8 × 16 pixels the font lights for a character.
bool Lit(std::uint8_t character, int x, int y) {
  // The leftmost dot is the highest bit: x = 0 shifts by 7.
  return (kFont8x16.rows[character][static_cast<std::size_t>(y)] >> (7 - x) & 1) != 0;
}

TEST(HeadlessScreenImage, TextIsSixHundredAndFortyByFourHundredInTheAttributeColours) {
  VideoMemory video;
  // Row 24 and column 79 start at dot 384 down and 632 across.
  video.PutCell(24, 79, 'A', 0x1E);  // yellow on blue, bottom right
  // 0xCF is the blink bit, background 4 and foreground 15.
  video.PutCell(0, 0, 'H', 0xCF);    // blinking bright white on red: shown lit
  const ScreenImage image = RenderScreen(video, 1, 0);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 400);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(image.at(632 + x, 384 + y), Lit('A', x, y) ? CgaColour(14) : CgaColour(1));
      EXPECT_EQ(image.at(x, y), Lit('H', x, y) ? CgaColour(15) : CgaColour(4));
    }
  }
  EXPECT_EQ(image.at(320, 200), CgaColour(0));  // an empty cell is black
}

TEST(HeadlessScreenImage, FortyColumnTextFillsTheSameWidthWithWiderCharacters) {
  VideoMemory video;
  video.SetMode(VideoMode::kText40);
  // Column 39 starts at 39 × 16 = 624, and x / 2 below widens each font dot to two.
  video.PutCell(0, 39, 'W', 0x07);
  const ScreenImage image = RenderScreen(video, 1, 0);
  ASSERT_EQ(image.width, 640);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(image.at(624 + x, y), Lit('W', x / 2, y) ? CgaColour(7) : CgaColour(0));
    }
  }
}

}  // namespace
}  // namespace korindel::platform
