/*
 * Calls the utility routines with ordinary and out-of-range arguments and checks the result in the
 * test machine's video memory, the keys' return values and the handoff block. The routines take
 * rows and columns counted from 1, while video memory is read in cells counted from 0, so an
 * expected position is one less than the argument after clamping. Tables of cases cover printing,
 * windows and scrolling; keys are queued before the call that waits for them. Each test gets a
 * fresh machine, toolkit and handoff block from the fixture.
 */
#include "common/utility_routines.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/code_page_437.h"
#include "state/handoff_block.h"
#include "tests/support/test_machine.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::common {
namespace {

using platform::VideoMemory;
using testing::Escape;
using testing::Extended;
using testing::Key;
using testing::TestMachine;

class UtilityRoutinesTest : public ::testing::Test {
 protected:
  // Box characters come out as UTF-8, so a row can be compared with a literal that shows the
  // frame.
  std::string Utf8Row(int row) const { return platform::CodePage437ToUtf8(test.Row(row)); }
  std::uint8_t Char(int row, int column) { return test.video().character(row, column); }

  TestMachine test;
  // Declared after the machine and before the routines, since members are built in this order and
  // the routines take both.
  platform::ScreenToolkit toolkit{test.machine, {}};
  state::HandoffBlock handoff;
  UtilityRoutines routines{test.machine, toolkit, handoff};
};

struct PrintCase {
  const char* name;
  // As passed to the routine, counted from 1 and possibly below it.
  int row, column;
  int at_row, at_column;  // 0-based cell of the first character
};

class UtilityPrintAt : public UtilityRoutinesTest,
                       public ::testing::WithParamInterface<PrintCase> {};

TEST_P(UtilityPrintAt, WritesFromTheOneBasedCellRaisedToTheFirst) {
  const PrintCase& given = GetParam();
  // Parked away from the text, so the last two checks show that printing leaves the cursor where
  // it was.
  test.video().cursor() = {4, 4, true};
  routines.PrintAt(given.row, given.column, "Hi", 0x4E);
  EXPECT_EQ(test.Text(given.at_row, given.at_column, 2), "Hi");
  EXPECT_EQ(test.video().attribute(given.at_row, given.at_column), 0x4E);
  EXPECT_EQ(test.video().cursor().row, 4);
  EXPECT_EQ(test.video().cursor().column, 4);
}

// Row 10, column 29 is cell 9, 28. Zero and negative values count as 1 and so land in cell 0, each
// coordinate on its own.
INSTANTIATE_TEST_SUITE_P(Cells, UtilityPrintAt,
                         ::testing::Values(PrintCase{"Plain", 10, 29, 9, 28},
                                           PrintCase{"RowZero", 0, 5, 0, 4},
                                           PrintCase{"ColumnZero", 5, 0, 4, 0},
                                           PrintCase{"Negative", -3, -3, 0, 0}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(UtilityRoutinesTest, UtilityPrintAtRunsPastColumn80OntoTheNextRow) {
  // Column 79 is cell 78: A and B fill the last two cells of the row, and C and D go on at the
  // start of the next.
  routines.PrintAt(3, 79, "ABCD", 7);
  EXPECT_EQ(test.Text(2, 78, 2), "AB");
  EXPECT_EQ(test.Text(3, 0, 2), "CD");
}

struct WindowCase {
  const char* name;
  int row, column, height, width, frame, shadow;
  bool opened;
  // Looked at only when the window opens; the refused cases leave them at 0.
  int at_row, at_column, at_height, at_width;  // 0-based, as drawn
  std::uint8_t corner;                         // top-left character
  int shadow_column;                           // 0-based side column, -1 for none
};

class UtilityOpenWindow : public UtilityRoutinesTest,
                          public ::testing::WithParamInterface<WindowCase> {};

TEST_P(UtilityOpenWindow, ClampsAndFallsBackAsTheRoutineSays) {
  const WindowCase& given = GetParam();
  // Fills the screen with an attribute that neither the window (0x30) nor the shadow (7) uses, so
  // a cell's attribute tells which of them covers it.
  for (int row = 1; row <= 25; ++row) routines.PrintAt(row, 1, std::string(80, 'x'), 0x11);
  const VideoMemory::Bytes before = test.video().bytes();
  routines.OpenWindow(given.row, given.column, given.height, given.width, 0x30, given.frame,
                      given.shadow, 0);
  // A window that does not fit leaves the screen untouched and adds nothing to the open windows,
  // so there is nothing to close either.
  if (!given.opened) {
    EXPECT_EQ(test.video().bytes(), before);
    EXPECT_EQ(toolkit.windows().open_windows(), 0u);
    return;
  }
  EXPECT_EQ(Char(given.at_row, given.at_column), given.corner);
  EXPECT_EQ(test.video().attribute(given.at_row, given.at_column), 0x30);
  EXPECT_EQ(test.video().attribute(given.at_row + given.at_height - 1,
                                   given.at_column + given.at_width - 1),
            0x30);
  // The columns just outside the window. At most one of them is in shadow, and the other must keep
  // the fill. Cases open at cell column 1 or later, or left_of would be -1, the mark for no
  // shadow.
  const int left_of = given.at_column - 1;
  const int right_of = given.at_column + given.at_width;
  EXPECT_EQ(test.video().attribute(given.at_row + 1, left_of),
            given.shadow_column == left_of ? 7 : 0x11);
  EXPECT_EQ(test.video().attribute(given.at_row + 1, right_of),
            given.shadow_column == right_of ? 7 : 0x11);
  // One cell in from the left edge, the row below the window is in shadow whichever side the
  // shadow falls on.
  EXPECT_EQ(test.video().attribute(given.at_row + given.at_height, given.at_column + 1),
            given.shadow_column >= 0 ? 7 : 0x11);
  routines.CloseWindow();
  // Closing brings back the cells under the shadow as well as those under the window.
  EXPECT_EQ(test.video().bytes(), before);
}

// The launcher's window starts at cell column 13 and is 54 wide, so its right-hand shadow is in
// column 67. With a left-hand shadow, column 1 moves to cell 1 to leave cell 0 for it. Down the
// screen, 14 rows from cell row 9 end at row 22 with the shadow in row 23; 15 rows are refused.
// Frames 7 and -1 give the same corner, 218, as frame 1.
INSTANTIATE_TEST_SUITE_P(
    Windows, UtilityOpenWindow,
    ::testing::Values(
        WindowCase{"Launcher", 7, 14, 15, 54, 1, 2, true, 6, 13, 15, 54, 218, 67},
        WindowCase{"TopLeftKeepsTheFirstColumnFree", 1, 1, 5, 10, 2, 1, true, 0, 1, 5, 10, 201, 0},
        WindowCase{"TooSmallBecomesThree", 5, 5, 1, 0, 1, 0, true, 4, 4, 3, 3, 218, -1},
        WindowCase{"FrameSevenIsSingle", 5, 5, 5, 10, 7, 0, true, 4, 4, 5, 10, 218, -1},
        WindowCase{"ShadowFiveIsNone", 5, 5, 5, 10, 3, 5, true, 4, 4, 5, 10, 213, -1},
        WindowCase{"NegativeFrameIsSingle", 5, 5, 5, 10, -1, 0, true, 4, 4, 5, 10, 218, -1},
        WindowCase{"JustFitsAcross", 5, 20, 5, 58, 1, 2, true, 4, 19, 5, 58, 218, 77},
        WindowCase{"SixtyWideAtColumnTwentyDoesNotFit", 5, 20, 5, 60, 1, 2, false, 0, 0, 0, 0, 0,
                   -1},
        WindowCase{"TooTall", 10, 5, 15, 10, 1, 2, false, 0, 0, 0, 0, 0, -1},
        WindowCase{"JustFitsDown", 10, 5, 14, 10, 1, 2, true, 9, 4, 14, 10, 218, 14}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(UtilityRoutinesTest, UtilityCloseWindowAfterOneThatDidNotFitClosesTheOneBefore) {
  const VideoMemory::Bytes before = test.video().bytes();
  routines.OpenWindow(3, 3, 10, 20, 0x30, 1, 2, 0);
  routines.OpenWindow(5, 20, 5, 60, 0x4E, 1, 2, 0);  // does not fit: not opened
  // Closes the first window, because the refused one was never added; if it had been, this call
  // would leave the first on the screen.
  routines.CloseWindow();
  EXPECT_EQ(test.video().bytes(), before);
}

TEST_F(UtilityRoutinesTest, UtilityDoubleBoxIsCutToTheScreen) {
  // From cell 19, 69 the box is cut at column 79, which gives the width of 11, and at row 23,
  // which gives the height of 5.
  routines.DoubleBox(20, 70, 10, 20, 0x1F);  // width 11, height 5
  // Taken from the left corner to the end of the row, so the match needs the right corner to come
  // last.
  EXPECT_EQ(Utf8Row(19).substr(Utf8Row(19).find("╔")), "╔═════════╗");
  EXPECT_EQ(Char(20, 69), 186);
  EXPECT_EQ(Char(20, 79), 186);
  EXPECT_EQ(Char(20, 70), ' ');
  EXPECT_EQ(Char(23, 69), 200);
  EXPECT_EQ(Char(23, 79), 188);
  // The bottom row of the screen stays free, though a box 10 high would have run past it.
  EXPECT_EQ(Char(24, 69), ' ');
  EXPECT_EQ(test.video().attribute(21, 75), 0x1F);
}

struct ScrollCase {
  const char* name;
  int top, left, bottom, right, lines, background;
  // Compared only when the column has a blank, so the cases that do not scroll leave it at 0.
  int attribute;       // of the freed rows
  std::string column;  // column 10 afterwards, rows 0 to 24
};

class UtilityScrollRegion : public UtilityRoutinesTest,
                            public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(UtilityScrollRegion, ScrollsTheClampedRectangle) {
  const ScrollCase& given = GetParam();
  for (int row = 0; row < VideoMemory::kRows; ++row) {
    // Each row gets its own letter, a for row 0 to y for row 24, so one column read downwards
    // shows where each row went.
    routines.PrintAt(row + 1, 1, std::string(80, static_cast<char>('a' + row)), 7);
  }
  routines.ScrollRegion(given.top, given.left, given.bottom, given.right, given.lines,
                        given.background);
  std::string column;
  for (int row = 0; row < VideoMemory::kRows; ++row) column += static_cast<char>(Char(row, 10));
  EXPECT_EQ(column, given.column);
  // The first freed row, if there is one; its attribute shows the background the routine filled
  // in.
  const std::size_t blank = given.column.find(' ');
  if (blank != std::string::npos) {
    EXPECT_EQ(test.video().attribute(static_cast<int>(blank), 10), given.attribute);
  }
}

// Rows 3 to 8 hold c to h; scrolled by one they become d to h and a blank. Zero lines, or more
// than the region has, clear it. The background goes into the high half of the attribute with text
// colour 7, but background 7 takes text colour 0, and -1 acts like 7. The region one column wide
// is column 11, which is cell 10, the very column the test reads, so a scroll there would show.
INSTANTIATE_TEST_SUITE_P(
    Regions, UtilityScrollRegion,
    ::testing::Values(
        ScrollCase{"BlueBackground", 3, 5, 8, 40, 1, 1, 0x17, "abdefgh ijklmnopqrstuvwxy"},
        ScrollCase{"GreyBackground", 3, 5, 8, 40, 2, 7, 0x70, "abefgh  ijklmnopqrstuvwxy"},
        ScrollCase{"NegativeBackground", 3, 5, 8, 40, 1, -1, 0x70, "abdefgh ijklmnopqrstuvwxy"},
        ScrollCase{"ZeroClears", 3, 5, 8, 40, 0, 6, 0x67, "ab      ijklmnopqrstuvwxy"},
        ScrollCase{"TooManyLinesClear", 3, 5, 8, 40, 99, 0, 0x07, "ab      ijklmnopqrstuvwxy"},
        ScrollCase{"ClampedToTheScreen", 0, 0, 99, 99, 1, 0, 0x07, "bcdefghijklmnopqrstuvwxy "},
        ScrollCase{"OneRowHighIsNotScrolled", 5, 5, 5, 40, 1, 1, 0, "abcdefghijklmnopqrstuvwxy"},
        ScrollCase{"OneColumnWideIsNotScrolled", 3, 11, 8, 11, 1, 1, 0,
                   "abcdefghijklmnopqrstuvwxy"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(UtilityRoutinesTest, UtilityStatusMessageGivesTheCharacterCode) {
  test.front_end.Press(Escape());
  EXPECT_EQ(routines.StatusMessage("Disk media error, aborting to DOS ...."), 27);
  // An extended key has no character, so its code is 0 and F1 cannot be told from other such keys
  // by the result.
  test.front_end.Press(Extended(platform::scan::kF1));
  EXPECT_EQ(routines.StatusMessage("x"), 0);
}

TEST_F(UtilityRoutinesTest, UtilityWaitKeyGivesTheCharacterCode) {
  test.front_end.Press({Key('a'), Extended(platform::scan::kUp), Escape()});
  EXPECT_EQ(routines.WaitKey(), 'a');
  EXPECT_EQ(routines.WaitKey(), 0);
  EXPECT_EQ(routines.WaitKey(), 27);
}

TEST_F(UtilityRoutinesTest, UtilityConfirmBoxKeepsTheRowOnTheScreen) {
  int box_row = -1;
  // Runs at each wait for a key and looks down column 40 for the first horizontal line, 196, which
  // is the top of the box. Once found the row is kept, so box_row has to go back to -1 before the
  // next box.
  test.front_end.OnKeyWait([&](const platform::Machine& machine) {
    for (int row = 0; row < VideoMemory::kRows && box_row < 0; ++row) {
      if (machine.video().character(row, 40) == 196) box_row = row;
    }
  });
  // q is no answer: the box goes on waiting and takes the y.
  test.front_end.Press({Key('q'), Key('y')});
  EXPECT_TRUE(routines.ConfirmBox(12, "Hire the helicopter"));
  EXPECT_EQ(box_row, 11);
  box_row = -1;
  test.front_end.Press(Key('N'));
  EXPECT_FALSE(routines.ConfirmBox(40, "Hire the helicopter"));
  // Row 40 is pulled up to cell row 21. The search runs from the top, so this also shows that the
  // first box, at row 11, has gone.
  EXPECT_EQ(box_row, 21);
  box_row = -1;
  test.front_end.Press(Key('n'));
  EXPECT_FALSE(routines.ConfirmBox(-4, "Hire the helicopter"));
  EXPECT_EQ(box_row, 0);
}

TEST_F(UtilityRoutinesTest, UtilityScreenStoreKeepsTwoScreensAndBringsThemBack) {
  EXPECT_EQ(routines.store_a().size(), 16384u);
  // Both stores start out filled with spaces, 32, before anything is saved.
  EXPECT_EQ(routines.store_a().front(), 32);
  EXPECT_EQ(routines.store_b().back(), 32);
  platform::Graphics& graphics = test.machine.graphics();
  graphics.EnterMode();
  graphics.Line({0, 0}, {319, 199}, 1);
  const VideoMemory::Bytes first = test.video().bytes();
  routines.ScreenStore(ScreenStoreAction::kSaveToA);
  // Drawn on top of the first picture, so the two saved screens differ and a mix-up of the stores
  // would show.
  graphics.FilledBox({10, 10}, {100, 101}, 2);
  const VideoMemory::Bytes second = test.video().bytes();
  routines.ScreenStore(ScreenStoreAction::kSaveToB);
  graphics.EnterMode();
  routines.ScreenStore(ScreenStoreAction::kRestoreA);
  EXPECT_EQ(test.video().bytes(), first);
  routines.ScreenStore(ScreenStoreAction::kRestoreB);
  EXPECT_EQ(test.video().bytes(), second);
  // Values outside the four actions do nothing. Store A still holds the other picture, so a wrong
  // restore from it would change the screen.
  for (const int action : {0, 5, -1}) {
    routines.ScreenStore(static_cast<ScreenStoreAction>(action));
    EXPECT_EQ(test.video().bytes(), second);
  }
}

TEST_F(UtilityRoutinesTest, HandoffBytesReadAndWriteOnlyInRange) {
  routines.WriteHandoffByte(1, 44);
  routines.WriteHandoffByte(2, 1);
  routines.WriteHandoffByte(16, '1');
  EXPECT_EQ(routines.ReadHandoffByte(1), 44);
  EXPECT_EQ(routines.ReadHandoffByte(2), 1);
  // Byte 16 is the last of the block, at index 15.
  EXPECT_EQ(handoff.bytes()[15], '1');
  const state::HandoffBlock::Bytes before = handoff.bytes();
  // Narrowed to a byte, 256 would be stored as 0 and -1 as 255; both are refused instead, and so
  // are byte numbers outside 1 to 16.
  routines.WriteHandoffByte(16, 256);
  routines.WriteHandoffByte(16, -1);
  routines.WriteHandoffByte(17, 5);
  routines.WriteHandoffByte(0, 5);
  EXPECT_EQ(handoff.bytes(), before);
  // -1 stands for no such byte and cannot be mistaken for a stored value, which lies between 0 and
  // 255.
  EXPECT_EQ(routines.ReadHandoffByte(0), -1);
  EXPECT_EQ(routines.ReadHandoffByte(17), -1);
  EXPECT_EQ(routines.ReadHandoffByte(16), '1');
  routines.WriteHandoffByte(16, 255);
  EXPECT_EQ(routines.ReadHandoffByte(16), 255);
}

TEST(ToolkitHandoffByte, ModeOneStoresOtherModesRead) {
  using state::HandoffAccess;
  state::HandoffBlock block;
  // The toolkit's own call counts from 0, so offset 15 is byte 16. A write returns 0, not the
  // value stored.
  EXPECT_EQ(state::HandoffByte(block, HandoffAccess::kWrite, 15, 57), 0);
  EXPECT_EQ(block.Read(16), 57);
  EXPECT_EQ(state::HandoffByte(block, HandoffAccess::kRead, 15, 0), 57);
  // A mode the toolkit never names (2) reads, as mode 0 does.
  EXPECT_EQ(state::HandoffByte(block, static_cast<HandoffAccess>(2), 15, 0), 57);
  // Offset 16 is one past the end here, whereas ReadHandoffByte(16) reads the last byte.
  EXPECT_EQ(state::HandoffByte(block, HandoffAccess::kRead, 16, 0), -1);
}

}  // namespace
}  // namespace korindel::common
