/*
 * Checks copying the display memory to and from a store, and scrolling a rectangle of text, on a
 * VideoMemory alone with no machine or front end. The tests put a known picture in it, make the
 * call, and compare the memory or some of its columns and attributes with what should have
 * changed.
 */
#include "toolkit/screen_copy.h"

#include <gtest/gtest.h>

#include <vector>

#include "machine/video_service.h"
#include "tests/support/test_machine.h"

namespace korindel::platform {
namespace {

TEST(ToolkitScreenCopy, CopiesAllSixteenKilobytesEitherWayWhateverTheMode) {
  VideoMemory video;
  video.SetMode(VideoMode::kGraphics320);
  for (int x = 0; x < 4; ++x) {
    video.SetPixel(x, 0, x);        // even line, first bank
    video.SetPixel(x, 199, 3 - x);  // odd line, second bank
  }
  const VideoMemory::Bytes drawn = video.bytes();
  std::vector<std::uint8_t> store(VideoMemory::kSize, ' ');
  // Direction 1 fills the store from the screen, and 2 fills the screen from the store.
  EXPECT_EQ(CopyScreen(video, 1, store), 0);
  EXPECT_TRUE(std::equal(store.begin(), store.end(), drawn.begin()));
  video.SetMode(VideoMode::kGraphics320);
  EXPECT_EQ(CopyScreen(video, 2, store), 0);
  EXPECT_EQ(video.bytes(), drawn);
}

TEST(ToolkitScreenCopy, RefusesAStoreShorterThanTheDisplayMemory) {
  VideoMemory video;
  const VideoMemory::Bytes before = video.bytes();
  // One byte too few: either direction must refuse, leaving the screen and the store's first byte
  // as they were.
  std::vector<std::uint8_t> store(VideoMemory::kSize - 1, 0xAA);
  EXPECT_EQ(CopyScreen(video, 2, store), -1);
  EXPECT_EQ(video.bytes(), before);
  EXPECT_EQ(CopyScreen(video, 1, store), -1);
  EXPECT_EQ(store.front(), 0xAA);
}

class ToolkitScrollUp : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int row = 0; row < VideoMemory::kRows; ++row) {
      for (int column = 0; column < 80; ++column) {
        video.PutCell(row, column, static_cast<std::uint8_t>('a' + row), 7);
      }
    }
  }
  std::string Column(int column) {
    std::string out;
    for (int row = 0; row < VideoMemory::kRows; ++row)
      out += static_cast<char>(video.character(row, column));
    return out;
  }
  VideoMemory video;
};

TEST_F(ToolkitScrollUp, MovesTheRectangleUpAndBlanksTheFreedRows) {
  ScrollUp(video, {2, 10, 5, 20}, 2, 0x17);  // rows 2 to 6, columns 10 to 29
  // Rows 2 to 6 held c to g. Moving up by 2 puts e, f and g on rows 2 to 4 and frees rows 5 and 6.
  EXPECT_EQ(Column(10), "abefg  hijklmnopqrstuvwxy");
  EXPECT_EQ(Column(29), "abefg  hijklmnopqrstuvwxy");
  EXPECT_EQ(Column(9), "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(Column(30), "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(video.attribute(5, 15), 0x17);
  EXPECT_EQ(video.attribute(4, 15), 7);
}

TEST_F(ToolkitScrollUp, NoLinesOrTooManyClearTheWholeRectangle) {
  for (const int lines : {0, 5, 9, -1}) {
    // The round before blanked the rectangle, so the letters must be put back first.
    SetUp();
    ScrollUp(video, {2, 10, 5, 20}, lines, 0x70);
    EXPECT_EQ(Column(12), "ab     hijklmnopqrstuvwxy") << lines;
    EXPECT_EQ(video.attribute(2, 10), 0x70);
  }
}

}  // namespace
}  // namespace korindel::platform
