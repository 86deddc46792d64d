#include "machine/video_memory.h"

#include <gtest/gtest.h>

namespace korindel::platform {
namespace {

TEST(VideoMemory, GraphicsPixelsInterlaceEvenAndOddLines) {
  VideoMemory video;
  video.SetMode(VideoMode::kGraphics320);
  // All four colours on an even and an odd line, so a bit-order or
  // interlace slip shows.
  for (int x = 0; x < 4; ++x) {
    video.SetPixel(x, 0, x);
    video.SetPixel(x, 1, 3 - x);
  }
  EXPECT_EQ(video.bytes()[0x0000], 0b00011011);
  EXPECT_EQ(video.bytes()[0x2000], 0b11100100);
  video.SetPixel(319, 199, 2);
  EXPECT_EQ(video.bytes()[0x2000 + 99 * 80 + 79], 0b00000010);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(video.pixel(x, 0), x);
    EXPECT_EQ(video.pixel(x, 1), 3 - x);
  }
}

TEST(VideoMemory, TextCellsAreCharacterThenAttribute) {
  VideoMemory video;
  video.PutCell(1, 2, 'K', 0x9E);  // blinking yellow on blue
  EXPECT_EQ(video.bytes()[(80 + 2) * 2], 'K');
  EXPECT_EQ(video.bytes()[(80 + 2) * 2 + 1], 0x9E);
  video.SetMode(VideoMode::kText40);
  EXPECT_EQ(video.character(1, 2), ' ');
  video.PutCell(1, 2, 'K', 7);
  EXPECT_EQ(video.bytes()[(40 + 2) * 2], 'K');
  video.PutCell(0, 40, 'X', 7);  // past the 40th column: ignored
  EXPECT_EQ(video.character(1, 0), ' ');
}

TEST(VideoMemory, ModeSwitchClearsAndCopiesMoveAllBytesWhateverTheMode) {
  VideoMemory video;
  video.PutCell(0, 0, 'A', 0x1F);
  VideoMemory::Bytes text_copy{};
  video.CopyTo(text_copy);
  video.SetMode(VideoMode::kGraphics320);
  for (std::size_t i = 0; i < VideoMemory::kSize; ++i) ASSERT_EQ(video.bytes()[i], 0);
  // A text-mode copy restored in graphics mode shows its bytes as pixels.
  video.CopyFrom(text_copy);
  EXPECT_EQ(video.bytes()[0], 'A');
  EXPECT_EQ(video.pixel(0, 0), ('A' >> 6) & 3);
  EXPECT_EQ(video.bytes()[VideoMemory::kSize - 1], 7);
}

}  // namespace
}  // namespace korindel::platform
