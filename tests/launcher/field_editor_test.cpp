/*
 * Feeds keys to a FieldEditor on a test machine and checks the text it returns, the cells on the
 * screen and the flags that tell how the field was left. The keys are queued before Edit is
 * called, and Edit takes them until one ends the field, so each list closes with Enter, Escape or
 * a cursor key that leaves. A table of cases covers the editing itself; two more tests cover the
 * exits and the colours.
 */
#include "launcher/field_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_machine.h"

namespace korindel::launcher {
namespace {

using platform::KeyPress;
using testing::Enter;
using testing::Escape;
using testing::Extended;
using testing::Key;
namespace scan = platform::scan;

struct FieldCase {
  // Becomes part of the test's name, so it must be unique and hold no blanks or punctuation.
  const char* name;
  int width;
  const char* default_text;
  std::vector<KeyPress> keys;
  // The field at its full width, filled up with blanks: q in a field of three gives "q  ".
  const char* result;
};

class FieldEditorTest : public ::testing::TestWithParam<FieldCase> {};

std::vector<KeyPress> Typed(std::string_view text) {
  std::vector<KeyPress> keys;
  for (char c : text) keys.push_back(Key(c));
  return keys;
}

// Takes the list by value and returns it longer, so that an ending key can follow a typed word
// within one expression.
std::vector<KeyPress> Then(std::vector<KeyPress> keys, std::initializer_list<KeyPress> more) {
  keys.insert(keys.end(), more);
  return keys;
}

TEST_P(FieldEditorTest, ReturnsTheWholeField) {
  const FieldCase& test = GetParam();
  testing::TestMachine pc;
  platform::TextOutput text(pc.machine);
  int helps = 0;
  FieldEditor editor(pc.machine, text, [&] { ++helps; });
  for (const KeyPress& key : test.keys) pc.front_end.Press(key);
  text.Locate(12, 35);
  const EditedField field = editor.Edit(test.width, test.default_text);
  EXPECT_EQ(field.text, test.result);
  // Locate counts rows and columns from 1 and Text from 0, so 12, 35 is read back at 11, 34.
  EXPECT_EQ(pc.Text(11, 34, test.width), test.result) << "the field as the screen shows it";
  // A key left over would mean that the field ended too early.
  EXPECT_EQ(pc.front_end.keys_left(), 0u);
}

// A default is cleared by the first character typed in the first cell, even after Right and Left;
// typed in the second cell, Z replaces only the b. Twelve letters in ten cells put j, k and l one
// after another in the last cell, so l stays. With insert on, X pushes the e out of "abcde", but
// in a field of one cell nothing can be inserted. The pound sign's literal is split because the
// hex escape would otherwise take in the 5.
INSTANTIATE_TEST_SUITE_P(
    Keys, FieldEditorTest,
    ::testing::Values(
        FieldCase{"DefaultAcceptedWithEnter", 1, "Y", {Enter()}, "Y"},
        FieldCase{"FirstKeyClearsTheDefault", 1, "Y", {Key('n'), Enter()}, "n"},
        FieldCase{"RightAndBackStillClears",
                  5,
                  "abc",
                  {Extended(scan::kRight), Extended(scan::kLeft), Key('Z'), Enter()},
                  "Z    "},
        FieldCase{"AKeyAwayFromTheFirstCellKeepsTheDefault",
                  5,
                  "abc",
                  {Extended(scan::kRight), Key('Z'), Enter()},
                  "aZc  "},
        FieldCase{"TypingPastTheEndOverwritesTheLastCell", 10, "",
                  Then(Typed("abcdefghijkl"), {Enter()}), "abcdefghil"},
        FieldCase{
            "BackspaceTakesBack", 10, "", {Key('A'), Key('B'), Key(8), Enter()}, "A         "},
        FieldCase{"BackspaceAtTheStartBeeps", 3, "", {Key(8), Key('x'), Enter()}, "x  "},
        FieldCase{"EscapeBlanksTheField", 4, "", {Key('a'), Key('b'), Escape()}, "    "},
        FieldCase{"DeleteShiftsLeft",
                  5,
                  "abcde",
                  {Extended(scan::kRight), Extended(scan::kDelete), Enter()},
                  "acde "},
        FieldCase{"InsertPushesRightAndDropsTheLast",
                  5,
                  "abcde",
                  {Extended(scan::kInsert), Key('X'), Enter()},
                  "Xabcd"},
        FieldCase{"InsertRefusedInTheLastCell",
                  1,
                  "",
                  {Extended(scan::kInsert), Key('a'), Key('b'), Enter()},
                  " "},
        FieldCase{"ControlCharactersDoNothing", 3, "", {Key(1), Key('q'), Key(9), Enter()}, "q  "},
        FieldCase{
            "HelpKeepsEditing", 3, "", {Key('a'), Extended(scan::kF1), Key('b'), Enter()}, "ab "},
        FieldCase{"PoundSignIsTyped",
                  4,
                  "",
                  {Key('\x9C'), Key('5'), Enter()},
                  "\x9C"
                  "5  "}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(FieldEditor, CursorKeysThatLeaveTheFieldSetTheirFlag) {
  struct Case {
    std::uint8_t scan;
    // A pointer to member, so that one loop can check a different flag for each key.
    bool FieldExit::*flag;
  };
  for (const Case& test :
       {Case{scan::kUp, &FieldExit::up}, Case{scan::kDown, &FieldExit::down},
        Case{scan::kHome, &FieldExit::home}, Case{scan::kEnd, &FieldExit::end}}) {
    testing::TestMachine pc;
    platform::TextOutput text(pc.machine);
    FieldEditor editor(pc.machine, text, {});
    // The t goes first, to show that leaving by a cursor key keeps what was typed.
    pc.front_end.Press({Key('t'), Extended(test.scan)});
    text.Locate(1, 1);
    const EditedField field = editor.Edit(3, "");
    EXPECT_EQ(field.text, "t  ");
    EXPECT_TRUE(field.exit.*test.flag);
    EXPECT_FALSE(field.exit.escape);
  }
}

TEST(FieldEditor, DrawsBlackOnCyanAndLeavesLightGreyWithTheCursorHidden) {
  testing::TestMachine pc;
  platform::TextOutput text(pc.machine);
  FieldEditor editor(pc.machine, text, {});
  pc.front_end.Press({Key('o'), Escape()});
  text.Locate(5, 10);
  const EditedField field = editor.Edit(2, "");
  EXPECT_TRUE(field.exit.escape);
  // Cyan is the high digit and black the low one. Both cells have it, though only the first was
  // typed in, and Escape leaves the colour.
  EXPECT_EQ(pc.video().attribute(4, 9), 0x30);
  EXPECT_EQ(pc.video().attribute(4, 10), 0x30);
  EXPECT_FALSE(pc.video().cursor().visible);
  EXPECT_EQ(text.attribute(), 7);
}

}  // namespace
}  // namespace korindel::launcher
