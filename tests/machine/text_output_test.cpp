/*
 * Prints through TextOutput and reads the result back from the video memory, in 80- and 40-column
 * text and in graphics mode. Locate counts rows and columns from 1, while test.Text and the video
 * memory count from 0, so what is printed at (12, 35) is read back at (11, 34). Cursor, colours
 * and screen carry over from call to call, so the order of the steps in a test matters.
 */
#include "machine/text_output.h"

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace korindel::platform {
namespace {

using testing::TestMachine;

class TextOutputTest : public ::testing::Test {
 protected:
  VideoMemory& video() { return test.video(); }
  TestMachine test;
  // Built on test's machine, so it must stay declared after test.
  TextOutput out{test.machine};
};

TEST_F(TextOutputTest, PrintsAtTheCursorInTheColoursAndMovesOn) {
  out.Colour(0, 3);  // black on cyan
  out.Locate(12, 35);
  out.Print("ANN");
  EXPECT_EQ(test.Text(11, 34, 3), "ANN");
  EXPECT_EQ(video().attribute(11, 36), 0x30);
  EXPECT_EQ(out.cursor_row(), 12);
  EXPECT_EQ(out.cursor_column(), 38);
  // A colour from 16 up blinks: 30 is 14 plus blinking, and 0x80 + (1 << 4) + 14 is 0x9E.
  out.Colour(30, 1);  // blinking yellow on blue
  EXPECT_EQ(out.attribute(), 0x9E);
}

TEST_F(TextOutputTest, WrapsAtTheLastColumnAndScrollsAtTheBottom) {
  out.Locate(1, 1);
  out.Print("top");
  out.Locate(25, 79);
  out.Colour(7, 1);
  out.Print("XYZ");
  // X and Y fill the last row; the screen moved up for Z.
  EXPECT_EQ(test.Text(23, 78, 2), "XY");
  EXPECT_EQ(test.Text(24, 0, 2), "Z ");
  // The row that scrolling brings in takes the current colours: 7 on 1 is 0x17.
  EXPECT_EQ(video().attribute(24, 5), 0x17);
  EXPECT_EQ(test.Text(0, 0, 3), "   ");
  EXPECT_EQ(out.cursor_row(), 25);
  EXPECT_EQ(out.cursor_column(), 2);
}

TEST_F(TextOutputTest, FortyColumnScreenWrapsAtColumnForty) {
  video().SetMode(VideoMode::kText40);
  out.Locate(3, 39);
  out.Print("abc");
  EXPECT_EQ(test.Text(2, 38, 2), "ab");
  EXPECT_EQ(test.Text(3, 0, 1), "c");
}

TEST_F(TextOutputTest, NewLineLocateAndCursorFlag) {
  out.Locate(5, 10, false);
  EXPECT_FALSE(video().cursor().visible);
  out.NewLine();
  EXPECT_EQ(out.cursor_row(), 6);
  EXPECT_EQ(out.cursor_column(), 1);
  out.ShowCursor(true);
  EXPECT_TRUE(video().cursor().visible);
  out.Locate(0, 99);  // kept on the screen
  EXPECT_EQ(out.cursor_row(), 1);
  EXPECT_EQ(out.cursor_column(), 80);
}

TEST_F(TextOutputTest, ClsBlanksTheScreenInTheColoursAndHomesTheCursor) {
  out.Print("hello");
  out.Colour(14, 4);
  out.Locate(9, 9);
  out.Cls();
  EXPECT_EQ(test.Text(0, 0, 5), "     ");
  EXPECT_EQ(video().attribute(0, 0), 0x4E);
  EXPECT_EQ(video().attribute(24, 79), 0x4E);
  EXPECT_EQ(out.cursor_row(), 1);
  EXPECT_EQ(out.cursor_column(), 1);
}

TEST_F(TextOutputTest, GraphicsModeDrawsInColourThreeAndScrollsByTextRows) {
  test.machine.graphics().EnterMode();
  out.Locate(2, 39);
  out.Print("OK!");
  EXPECT_EQ(test.Text(1, 38, 2), "OK");
  EXPECT_EQ(test.Text(2, 0, 1), "!");
  // The largest pixel value in the O's 8 by 8 cell shows the colour it was drawn in.
  int lit_colour = 0;
  for (int y = 8; y < 16; ++y) {
    for (int x = 38 * 8; x < 39 * 8; ++x) lit_colour = std::max(lit_colour, video().pixel(x, y));
  }
  EXPECT_EQ(lit_colour, 3);
  out.Locate(25, 1);
  out.Print("last");
  // Row 25 has no row below it, so the picture moves up one text row, eight pixel lines.
  out.NewLine();
  EXPECT_EQ(test.Text(23, 0, 4), "last");
  EXPECT_EQ(test.Text(0, 38, 2), "OK");  // rows 2 and 3 moved up to 1 and 2
  EXPECT_EQ(test.Text(24, 0, 4), "    ");
  out.Cls();
  EXPECT_EQ(test.Text(0, 38, 2), "  ");
}

}  // namespace
}  // namespace korindel::platform
