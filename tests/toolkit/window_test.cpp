/*
 * Checks direct text writing and the toolkit's windows: their frames, shadows, growing, and the
 * store that keeps what they cover. The window tests start from a patterned screen, open windows
 * on it and read the cells back, so both a wrong cell inside and a changed one outside can be
 * told. Windows close latest first, and closing must bring back the bytes from before the matching
 * open. Growing is measured by the idle passes counted on the test front end.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_machine.h"
#include "toolkit/fast_text.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::platform {
namespace {

using testing::TestMachine;

// A screen where every cell differs, so a restore that misses or moves a
// cell shows.
void FillWithPattern(VideoMemory& video) {
  // One step right or down moves the letter on by one, so a picture put back one cell off does not
  // match. Attributes stay within 1 to 120. Cell (5, 9), for example, gets 'A' + 14, which is 'O',
  // and attribute 1 + 409 % 120 = 50.
  for (int row = 0; row < VideoMemory::kRows; ++row) {
    for (int column = 0; column < 80; ++column) {
      video.PutCell(row, column, static_cast<std::uint8_t>('A' + (row + column) % 26),
                    static_cast<std::uint8_t>(1 + (row * 80 + column) % 120));
    }
  }
}

class ToolkitWindow : public ::testing::Test {
 protected:
  void SetUp() override { FillWithPattern(test.video()); }
  std::uint8_t Char(int row, int column) { return test.video().character(row, column); }
  std::uint8_t Attr(int row, int column) { return test.video().attribute(row, column); }

  // Declared before toolkit, which is built from its machine.
  TestMachine test;
  ScreenToolkit toolkit{test.machine, {}};
};

TEST(ToolkitFastText, WritesCellsWithoutMovingTheCursorAndRunsOnPastColumn79) {
  TestMachine test;
  test.video().cursor() = {3, 7, true};
  // Three cells are left on row 2 from column 77, so D and E go on to columns 0 and 1 of row 3.
  FastText(test.video(), 2, 77, "ABCDE", 0x1E);
  EXPECT_EQ(test.Text(2, 77, 3), "ABC");
  EXPECT_EQ(test.Text(3, 0, 2), "DE");
  EXPECT_EQ(test.video().attribute(3, 1), 0x1E);
  EXPECT_EQ(test.video().cursor().row, 3);
  EXPECT_EQ(test.video().cursor().column, 7);
  // The last cell of the screen ends the text: nothing scrolls.
  FastText(test.video(), 24, 79, "XY", 7);
  EXPECT_EQ(test.Text(24, 79, 1), "X");
  // The Y is dropped; it does not come round to the top left cell.
  EXPECT_EQ(test.Text(0, 0, 1), " ");
}

// The expected characters are the box-drawing codes of the PC's character set. Style 1 is single
// and 2 is double; 3 has double horizontals with single verticals, 4 the reverse, and 0 is a
// border of spaces.
struct FrameCase {
  int frame;
  std::uint8_t top_left, top_right, bottom_left, bottom_right, vertical, horizontal;
};

class ToolkitWindowFrame : public ToolkitWindow, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ToolkitWindowFrame, DrawsTheFrameCharactersOfItsStyle) {
  const FrameCase& expected = GetParam();
  // The arguments are row, column, height, width, attribute, frame, shadow and growing. This
  // window covers rows 5 to 8 and columns 10 to 15, which leaves rows 6 and 7, columns 11 to 14,
  // inside the frame.
  toolkit.OpenWindow(5, 10, 4, 6, 0x30, expected.frame, 0, 0);
  EXPECT_EQ(Char(5, 10), expected.top_left);
  EXPECT_EQ(Char(5, 15), expected.top_right);
  EXPECT_EQ(Char(8, 10), expected.bottom_left);
  EXPECT_EQ(Char(8, 15), expected.bottom_right);
  EXPECT_EQ(Char(6, 10), expected.vertical);
  EXPECT_EQ(Char(7, 15), expected.vertical);
  EXPECT_EQ(Char(5, 12), expected.horizontal);
  EXPECT_EQ(Char(8, 14), expected.horizontal);
  for (int row = 6; row <= 7; ++row) {
    for (int column = 11; column <= 14; ++column) EXPECT_EQ(Char(row, column), ' ');
  }
  for (int row = 5; row <= 8; ++row) {
    for (int column = 10; column <= 15; ++column) EXPECT_EQ(Attr(row, column), 0x30);
  }
  // Outside the window nothing changed.
  EXPECT_EQ(Char(5, 9), 'A' + (5 + 9) % 26);
  EXPECT_EQ(Char(9, 10), 'A' + (9 + 10) % 26);
}

INSTANTIATE_TEST_SUITE_P(AllStyles, ToolkitWindowFrame,
                         ::testing::Values(FrameCase{0, ' ', ' ', ' ', ' ', ' ', ' '},
                                           FrameCase{1, 218, 191, 192, 217, 179, 196},
                                           FrameCase{2, 201, 187, 200, 188, 186, 205},
                                           FrameCase{3, 213, 184, 212, 190, 179, 205},
                                           FrameCase{4, 214, 183, 211, 189, 186, 196}));

struct ShadowCase {
  const char* name;
  int shadow;
  int row_below_first_column;  // the shadow's first cell on the row below
  int side_column;             // -1: no shadow
};

class ToolkitWindowShadow : public ToolkitWindow,
                            public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(ToolkitWindowShadow, LiesOnTheRowBelowAndOneColumnOver) {
  const ShadowCase& expected = GetParam();
  toolkit.OpenWindow(5, 10, 4, 6, 0x30, 1, expected.shadow, 0);
  // Works out the letter that FillWithPattern gave a cell, to show that nothing was drawn there.
  const auto untouched = [](int row, int column) { return 'A' + (row + column) % 26; };
  // Columns 9 to 16 of the row below cover the places of both the left and the right shadow, so
  // neither may appear when none is asked for.
  if (expected.side_column < 0) {
    for (int column = 9; column <= 16; ++column) EXPECT_EQ(Char(9, column), untouched(9, column));
    EXPECT_EQ(Char(6, 16), untouched(6, 16));
    EXPECT_EQ(Char(6, 9), untouched(6, 9));
    return;
  }
  // The shadow below is as wide as the window but moved one column: 9 to 14 on the left, 11 to 16
  // on the right. Its cells are spaces in attribute 7.
  for (int column = 0; column < 6; ++column) {
    EXPECT_EQ(Char(9, expected.row_below_first_column + column), ' ');
    EXPECT_EQ(Attr(9, expected.row_below_first_column + column), 7);
  }
  // The side shadow starts one row below the window's top and goes down to its last row.
  for (int row = 6; row <= 8; ++row) {
    EXPECT_EQ(Char(row, expected.side_column), ' ');
    EXPECT_EQ(Attr(row, expected.side_column), 7);
  }
  // The top row's neighbour is not shadowed.
  EXPECT_EQ(Char(5, expected.side_column), untouched(5, expected.side_column));
}

INSTANTIATE_TEST_SUITE_P(AllSides, ToolkitWindowShadow,
                         ::testing::Values(ShadowCase{"None", 0, 0, -1},
                                           ShadowCase{"Left", 1, 9, 9},
                                           ShadowCase{"Right", 2, 11, 16}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(ToolkitWindow, CloseRestoresWindowAndShadowLatestFirst) {
  const VideoMemory::Bytes before = test.video().bytes();
  toolkit.OpenWindow(2, 5, 10, 30, 0x30, 2, 2, 0);
  const VideoMemory::Bytes with_one = test.video().bytes();
  // Overlaps the first window and its shadow, so part of what it saves is the first window's
  // picture. Only closing latest first brings back with_one and then before.
  toolkit.OpenWindow(6, 20, 8, 40, 0x4E, 1, 1, 0);
  EXPECT_EQ(toolkit.windows().open_windows(), 2u);
  toolkit.CloseWindow();
  EXPECT_EQ(test.video().bytes(), with_one);
  toolkit.CloseWindow();
  EXPECT_EQ(test.video().bytes(), before);
  EXPECT_EQ(toolkit.windows().saved_bytes(), 0u);
  // With none open, closing does nothing.
  toolkit.CloseWindow();
  EXPECT_EQ(test.video().bytes(), before);
}

TEST_F(ToolkitWindow, GrowingWindowEndsAsTheSamePictureAndShowsItsSteps) {
  // Draws on the same screen as the fixture's toolkit. Its window is closed before the growing one
  // opens, so both start from the pattern and at_once can serve as the expected picture.
  ScreenToolkit plain_toolkit{test.machine, {}};
  plain_toolkit.OpenWindow(6, 13, 15, 54, 0x30, 1, 2, 0);
  const VideoMemory::Bytes at_once = test.video().bytes();
  // Idle passes add up over the whole test, so a count of 0 here means that the later count
  // belongs to the growing window alone.
  EXPECT_EQ(test.front_end.idles(), 0);
  plain_toolkit.CloseWindow();

  toolkit.OpenWindow(6, 13, 15, 54, 0x30, 1, 2, 1);
  EXPECT_EQ(test.video().bytes(), at_once);
  EXPECT_GT(test.front_end.idles(), 2);
  // A pass is one tick of 1/18.2 s, so at most 9 passes take just under half a second.
  EXPECT_LT(test.front_end.idles(), 10);  // brief: about half a second at most
  toolkit.CloseWindow();
  FillWithPattern(test.video());  // the pattern is what the closed window put back
}

// The sizes are too narrow, too low, and both at once. Growing is asked for each time, yet no idle
// pass may be spent.
struct NoGrowCase {
  int height;
  int width;
};

class ToolkitWindowSmall : public ToolkitWindow,
                           public ::testing::WithParamInterface<NoGrowCase> {};

TEST_P(ToolkitWindowSmall, OpensAtOnceWhenTooSmallToGrow) {
  toolkit.OpenWindow(3, 3, GetParam().height, GetParam().width, 0x30, 1, 0, 1);
  EXPECT_EQ(test.front_end.idles(), 0);
  EXPECT_EQ(Char(3, 3), 218);
}

INSTANTIATE_TEST_SUITE_P(WidthSevenOrHeightFive, ToolkitWindowSmall,
                         ::testing::Values(NoGrowCase{10, 7}, NoGrowCase{5, 40}, NoGrowCase{3, 3}));

TEST_F(ToolkitWindow, FullStoreOpensNothingUntilRoomIsMade) {
  // A whole-screen window costs 4000 bytes: two fit in the 8 KB store.
  toolkit.OpenWindow(0, 0, 25, 80, 0x10, 1, 0, 0);
  // Each window saves 25 * 80 cells of two bytes, so two take 8000 of the store's 8192 and leave
  // 192.
  toolkit.OpenWindow(0, 0, 25, 80, 0x20, 1, 0, 0);
  EXPECT_EQ(toolkit.windows().saved_bytes(), 8000u);
  const VideoMemory::Bytes two_open = test.video().bytes();
  // With its shadow the window covers 11 rows by 21 columns, and 11 * 21 * 2 = 462. A refused
  // window must leave the screen and the count of open windows alone, or the next CloseWindow
  // would not match a real one.
  toolkit.OpenWindow(10, 10, 10, 20, 0x40, 2, 2, 0);  // 462 bytes: no room
  EXPECT_EQ(test.video().bytes(), two_open);
  EXPECT_EQ(toolkit.windows().open_windows(), 2u);
  toolkit.CloseWindow();
  EXPECT_EQ(Attr(12, 12), 0x10);  // the second window went, not a phantom third
  // The close gave back 4000 bytes, so the same window now fits.
  toolkit.OpenWindow(10, 10, 10, 20, 0x40, 2, 2, 0);
  EXPECT_EQ(Attr(12, 12), 0x40);
}

TEST_F(ToolkitWindow, CellsOffTheScreenAreNeitherSavedNorDrawn) {
  const VideoMemory::Bytes before = test.video().bytes();
  toolkit.OpenWindow(20, 70, 8, 15, 0x30, 1, 2, 0);
  // Of rows 20 to 27 only 20 to 24 are on the screen, and of the columns only 70 to 79. That makes
  // 5 * 10 cells of two bytes, 100 in all, with the shadow wholly off the screen.
  EXPECT_EQ(toolkit.windows().saved_bytes(), 5u * 10u * 2u);
  EXPECT_EQ(Char(20, 70), 218);
  toolkit.CloseWindow();
  EXPECT_EQ(test.video().bytes(), before);
}

}  // namespace
}  // namespace korindel::platform
