/*
 * Checks the message line at the bottom of the screen: its layout, its colours, the key code it
 * returns and the row it puts back. A scripted key is queued first, and StatusLine then waits for
 * it. The look taken at that wait is the one chance to see the message, since the row is restored
 * by the time the call returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_machine.h"
#include "toolkit/fast_text.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::platform {
namespace {

using testing::Extended;
using testing::Key;
using testing::TestMachine;

struct StatusCase {
  const char* name;
  bool monochrome;
  int colour;
};

class ToolkitStatusLine : public ::testing::TestWithParam<StatusCase> {
 protected:
  void SetUp() override {
    // Gives the row text and a colour of its own, so that a row left blank or badly restored would
    // show.
    FastText(test.video(), 24, 2, "Press <F1> for Help, <ESC> to Abort", 0x4E);
    toolkit.set_monochrome(GetParam().monochrome);
    test.front_end.OnKeyWait([this](const Machine& machine) {
      seen_row = ScreenRow(machine.video(), 24);
      for (int column = 0; column < 80; ++column) {
        seen_attributes[static_cast<std::size_t>(column)] = machine.video().attribute(24, column);
      }
    });
  }

  // Must come before toolkit, which is built from its machine.
  TestMachine test;
  ScreenToolkit toolkit{test.machine, {}};
  std::string seen_row;
  std::array<int, 80> seen_attributes{};
};

TEST_P(ToolkitStatusLine, ShowsTextAndBlinkingPromptThenPutsTheRowBack) {
  const VideoMemory::Bytes before = test.video().bytes();
  test.front_end.Press(Key('x'));
  toolkit.StatusLine("Out of disk space, aborting to DOS ....");
  std::string expected(80, ' ');
  expected.replace(4, 39, "Out of disk space, aborting to DOS ....");
  expected.replace(63, 11, "Press a key");
  EXPECT_EQ(seen_row, expected);
  const int colour = GetParam().colour;
  EXPECT_EQ(seen_attributes[0], colour);
  EXPECT_EQ(seen_attributes[4], colour);
  EXPECT_EQ(seen_attributes[79], colour);
  // Adding 128 sets the attribute's top bit, the blink bit of text modes: 94 becomes 222, and 112
  // becomes 240.
  EXPECT_EQ(seen_attributes[63], colour + 128);
  EXPECT_EQ(seen_attributes[73], colour + 128);
  EXPECT_EQ(test.video().bytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, ToolkitStatusLine,
                         ::testing::Values(StatusCase{"Colour", false, 94},
                                           StatusCase{"Monochrome", true, 112}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ToolkitStatusLineText, ShowsOnlyTheFirstFiftyCharactersAndGivesTheKeyCode) {
  TestMachine test;
  ScreenToolkit toolkit{test.machine, {}};
  std::string seen;
  test.front_end.OnKeyWait([&](const Machine& machine) { seen = ScreenRow(machine.video(), 24); });
  test.front_end.Press(Extended(scan::kF1));
  const std::string message = "A type 53 Error has just occurred, aborting to DOS ....";
  ASSERT_EQ(message.size(), 55u);
  // The code is the scan code times 256 plus the character. F1 has character 0, so only its scan
  // code counts; the later key gives 30 * 256 + 97 = 7777.
  EXPECT_EQ(toolkit.StatusLine(message), scan::kF1 * 256);
  EXPECT_EQ(seen.substr(4, 51), message.substr(0, 50) + " ");
  test.front_end.Press(platform::KeyPress{.scan = 30, .character = 'a'});
  EXPECT_EQ(toolkit.StatusLine("x"), 30 * 256 + 'a');
}

}  // namespace
}  // namespace korindel::platform
