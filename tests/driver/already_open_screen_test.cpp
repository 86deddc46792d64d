// A second window on a data folder that is in use: the sign-in's own look,
// a word on what to do, and a key closes it without touching a file.
#include "driver/already_open_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "state/handoff_block.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/test_machine.h"

namespace korindel::driver {
namespace {

TEST(AlreadyOpenScreen, SaysTheGameIsOpenElsewhereAndWhatToDo) {
  testing::TestMachine test;
  testing::TemporaryDirectory folder;
  state::HandoffBlock block;
  // The key is queued before Run, so the screen's wait ends at once; keys_left() at 0 afterwards
  // shows that it was taken.
  test.front_end.Press(testing::Key(' '));
  std::string screen;
  int box_colour = 0;
  // The hook looks at the machine while the program waits for its key, so the window is still
  // drawn when the rows are copied. Rows are joined by newlines, so each phrase looked for below
  // must stand whole within one row.
  test.front_end.OnKeyWait([&](const platform::Machine& machine) {
    for (int row = 0; row < 25; ++row) screen += platform::ScreenRow(machine.video(), row) + "\n";
    box_colour = machine.video().attribute(8, 40);
  });
  common::ProgramContext context{test.machine, block, folder.path(), nullptr};
  AlreadyOpenScreen().Run(context);
  for (const char* words : {"The game is open already,", "in another window on this computer.",
                            "Please carry on playing there.", "Press a key to close this window"}) {
    EXPECT_NE(screen.find(words), std::string::npos) << words << " not in\n" << screen;
  }
  EXPECT_EQ(box_colour, 0x30);  // black on cyan, as the sign-in's own window
  EXPECT_EQ(test.front_end.keys_left(), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  // The block still equals a value-initialised one, so Run has written no dispatch code or other
  // byte for a next program.
  EXPECT_EQ(block.bytes(), state::HandoffBlock::Bytes{});
}

TEST(AlreadyOpenScreen, SaysWhenTheFolderCannotBeKeptSafe) {
  testing::TestMachine test;
  testing::TemporaryDirectory folder;
  state::HandoffBlock block;
  test.front_end.Press(testing::Key(' '));
  std::string screen;
  test.front_end.OnKeyWait([&](const platform::Machine& machine) {
    for (int row = 0; row < 25; ++row) screen += platform::ScreenRow(machine.video(), row) + "\n";
  });
  common::ProgramContext context{test.machine, block, folder.path(), nullptr};
  // The reason goes in through the constructor; the test above passes none and gets the
  // open-elsewhere words. Both reasons share the closing line about the key, and here too the
  // folder must stay empty.
  AlreadyOpenScreen(AlreadyOpenScreen::Why::kCannotLock).Run(context);
  for (const char* words :
       {"The game cannot keep your players safe", "write over each other's players here.",
        "with a folder on this computer's own disk.", "Press a key to close this window"}) {
    EXPECT_NE(screen.find(words), std::string::npos) << words << " not in\n" << screen;
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace korindel::driver
