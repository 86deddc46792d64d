/*
 * Draws the video memory as an RGB picture, three bytes a pixel, row by row from the top.
 * RenderScreen picks the text or the graphics renderer by the current mode; both start from a
 * Blank image and fill it through SetPixel. Text takes its colours from each cell's attribute,
 * while graphics takes them from the palette and background colour passed in, which text mode
 * ignores.
 */
#include "machine/screen_image.h"

#include "machine/font.h"

namespace korindel::platform {
namespace {

// Indexed by colour number. Entry 6 has its green halved, which makes it brown instead of dark
// yellow.
constexpr std::array<Rgb, 16> kCgaColours = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// Colours 1 to 3 of each palette, as CGA colours.
constexpr std::array<std::array<int, 3>, 2> kPaletteColours = {{{2, 4, 6}, {11, 13, 15}}};

constexpr int kTextImageWidth = 640;
constexpr int kTextImageHeight = 400;
constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;

// The position is not checked, so x and y must lie inside the image. In a picture 640 wide, x 2
// and y 1 start at byte (640 + 2) * 3 = 1926.
void SetPixel(ScreenImage& image, int x, int y, Rgb colour) {
  const auto at = static_cast<std::size_t>((y * image.width + x) * 3);
  image.rgb[at] = colour.red;
  image.rgb[at + 1] = colour.green;
  image.rgb[at + 2] = colour.blue;
}

ScreenImage Blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 3))};
}

ScreenImage RenderText(const VideoMemory& video) {
  ScreenImage image = Blank(kTextImageWidth, kTextImageHeight);
  const int columns = video.columns();
  // Both text widths fill the same picture: 80 columns give a stretch of 1, and 40 columns give 2,
  // so each glyph dot is drawn two pixels wide.
  const int stretch = kTextImageWidth / (columns * kGlyphWidth);
  for (int row = 0; row < VideoMemory::kRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto& glyph = kFont8x16.rows[video.character(row, column)];
      const int attribute = video.attribute(row, column);
      // The top bit of an attribute blinks; a still picture shows the character lit.
      const Rgb foreground = CgaColour(attribute & 15);
      // Only three bits are left for the background, so it is one of colours 0 to 7: attribute
      // 0x1E is colour 14 on colour 1.
      const Rgb background = CgaColour(attribute >> 4 & 7);
      for (int y = 0; y < kGlyphHeight; ++y) {
        const unsigned bits = glyph[static_cast<std::size_t>(y)];
        for (int x = 0; x < kGlyphWidth * stretch; ++x) {
          // The leftmost dot is the highest bit. At stretch 2, x 0 and 1 both read bit 7, and x 14
          // and 15 read bit 0.
          const bool lit = (bits >> (7 - x / stretch) & 1u) != 0;
          SetPixel(image, (column * kGlyphWidth * stretch) + x, row * kGlyphHeight + y,
                   lit ? foreground : background);
        }
      }
    }
  }
  return image;
}

ScreenImage RenderGraphics(const VideoMemory& video, int palette, int background_colour) {
  ScreenImage image = Blank(VideoMemory::kWidth, VideoMemory::kHeight);
  // The four pixel values are resolved to colours once, ahead of the loops; each stored pixel then
  // serves as an index and must be 0 to 3.
  std::array<Rgb, 4> colours{};
  for (int pixel = 0; pixel < 4; ++pixel) {
    colours[static_cast<std::size_t>(pixel)] =
        CgaColour(CgaColourOfPixel(pixel, palette, background_colour));
  }
  for (int y = 0; y < VideoMemory::kHeight; ++y) {
    for (int x = 0; x < VideoMemory::kWidth; ++x) {
      SetPixel(image, x, y, colours[static_cast<std::size_t>(video.pixel(x, y))]);
    }
  }
  return image;
}

}  // namespace

Rgb CgaColour(int colour) {
  // The mask keeps any number inside the table, so 17 gives colour 1.
  return kCgaColours[static_cast<std::size_t>(colour & 15)];
}

int CgaColourOfPixel(int pixel_colour, int palette, int background_colour) {
  // Pixel 0 has no palette entry: it shows the background colour, which is why the table is
  // indexed from number - 1. Values above 3 count as 3, and only the lowest bit of the palette
  // matters. Pixel 2 in palette 1 gives colour 13.
  if (pixel_colour <= 0) return background_colour & 15;
  const int number = pixel_colour > 3 ? 3 : pixel_colour;
  return kPaletteColours[static_cast<std::size_t>(palette & 1)]
                        [static_cast<std::size_t>(number - 1)];
}

Rgb ScreenImage::at(int x, int y) const {
  const auto offset = static_cast<std::size_t>((y * width + x) * 3);
  return {rgb[offset], rgb[offset + 1], rgb[offset + 2]};
}

ScreenImage RenderScreen(const VideoMemory& video, int palette, int background_colour) {
  return video.graphics() ? RenderGraphics(video, palette, background_colour) : RenderText(video);
}

}  // namespace korindel::platform
