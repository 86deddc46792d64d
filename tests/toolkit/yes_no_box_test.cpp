/*
 * Queues keys on a test machine and then calls YesNoBox, which reads them while its box is up. The
 * box is gone again once the call returns, so the fixture copies the screen at each wait for a
 * key, and the tests check that copy for the looks and the return value for the answer. Keys have
 * to be queued before the call that reads them.
 */
#include <gtest/gtest.h>

#include <string>

#include "machine/code_page_437.h"
#include "tests/support/test_machine.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::platform {
namespace {

using testing::Escape;
using testing::Extended;
using testing::Key;
using testing::TestMachine;

class ToolkitYesNoBox : public ::testing::Test {
 protected:
  void SetUp() override {
    test.front_end.OnKeyWait([this](const Machine& machine) {
      // Each wait replaces the rows of the one before, so a test sees the screen as it was at the
      // last wait.
      seen.clear();
      for (int row = 0; row < VideoMemory::kRows; ++row) {
        seen.push_back(CodePage437ToUtf8(ScreenRow(machine.video(), row)));
      }
      // A cell of the text row when the box opens at row 10, as in the first test.
      seen_attribute = machine.video().attribute(11, 40);
    });
  }

  TestMachine test;
  // Built on test.machine, so it must stay declared after test.
  ScreenToolkit toolkit{test.machine, {}};
  std::vector<std::string> seen;
  int seen_attribute = 0;
};

TEST_F(ToolkitYesNoBox, ShowsTheQuestionInACentredShadowedBoxAndPutsTheRowsBack) {
  const VideoMemory::Bytes before = test.video().bytes();
  test.front_end.Press(Key('y'));
  // A small y comes back as capital Y, 89.
  EXPECT_EQ(toolkit.YesNoBox(10, "Do you want to buy it"), 89);
  // 21 + 7 characters and a frame and blank each side: 32 wide, from column 24.
  EXPECT_EQ(seen[10],
            std::string(24, ' ') + "┌──────────────────────────────┐" + std::string(24, ' '));
  EXPECT_EQ(seen[11],
            std::string(24, ' ') + "│ Do you want to buy it? (Y/N) │" + std::string(24, ' '));
  EXPECT_EQ(seen[12],
            std::string(24, ' ') + "└──────────────────────────────┘" + std::string(24, ' '));
  EXPECT_EQ(seen_attribute, 30);
  EXPECT_EQ(test.video().bytes(), before);
}

TEST_F(ToolkitYesNoBox, TakesOnlyYOrNInEitherCase) {
  test.front_end.Press({Key('x'), Escape(), Extended(scan::kF1), Key('1'), Key('n')});
  EXPECT_EQ(toolkit.YesNoBox(0, "Sure"), 78);
  // The first four keys were read and passed over; n, the fifth, gave the 78.
  EXPECT_EQ(test.front_end.keys_left(), 0u);
  test.front_end.Press({Key(' '), Key('Y')});
  EXPECT_EQ(toolkit.YesNoBox(0, "Sure"), 89);
  test.front_end.Press(Key('N'));
  EXPECT_EQ(toolkit.YesNoBox(0, "Sure"), 78);
}

TEST_F(ToolkitYesNoBox, LongQuestionIsCutToFiftyNineAndTheRowKeptAboveTheBottom) {
  toolkit.set_monochrome(true);
  test.front_end.Press(Key('y'));
  toolkit.YesNoBox(30, std::string(70, 'Q'));
  // Row 30 is held at 21, so the shadow's row 24 is the last one used.
  // 59 + 7 characters and a frame and blank each side: 70 wide, from column 5.
  EXPECT_EQ(seen[22], "     │ " + std::string(59, 'Q') + "? (Y/N) │     ");
  EXPECT_EQ(seen[24].substr(3, 70), std::string(70, ' '));
}

}  // namespace
}  // namespace korindel::platform
