// The launcher on a bad disk and a damaged player file: the right message,
// a retry that really repeats the failed step, ESC that stops the game,
// and no record written that was not meant to be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/launcher.h"
#include "state/player_file.h"
#include "tests/support/memory_disk.h"
#include "tests/support/test_machine.h"

namespace korindel::launcher {
namespace {

using state::PlayerRecord;
using testing::DiskOperation;
using testing::Enter;
using testing::Escape;
using testing::Key;

// Runs the launcher against a disk held in memory, with faults armed and keys queued before it
// starts, then judges it by the screens it showed, the dispatch byte it left and the bytes of the
// player file. A test first stores records and arms a fault, then queues keys in the order the
// launcher will ask for them, and calls Run last. Each wait for a key adds one picture of the
// screen, so a message that was later wiped can still be found. The dispatch byte starts at '0',
// and the tests expect '9' for a stopped game and '1' for a player sent to chapter one.
class SignInFaults : public ::testing::Test {
 protected:
  SignInFaults() {
    handoff.Write(state::handoff_byte::kDispatch, '0');
    pc.front_end.OnKeyWait([this](const platform::Machine& machine) {
      std::string screen;
      for (int row = 0; row < 25; ++row) screen += platform::ScreenRow(machine.video(), row) + "\n";
      screens.push_back(screen);
      // Sampled at the same moments as the screens, so entry i here belongs to screen i.
      colours_of_name_prompt.push_back(machine.video().attribute(9, 28));
    });
  }
  void Run() {
    common::ProgramContext context{pc.machine, handoff, ".", &disk};
    Launcher().Run(context);
  }
  // Only queues the answers: name, age 9, then "b" for a boy. A key meant for a box that opens
  // before the name prompt must be queued before this call, one for a later message after it.
  void SignUpTom() {
    pc.front_end.Type("Tom");
    pc.front_end.Press({Enter()});
    pc.front_end.Type("9");
    pc.front_end.Press({Enter()});
    pc.front_end.Type("b");
    pc.front_end.Press({Enter()});
  }
  // Rows are joined with a line break, so the text looked for must lie within one row.
  bool EverShown(const std::string& text) const {
    for (const std::string& screen : screens) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }
  testing::MemoryDisk::Bytes& file() { return disk.file(state::PlayerFile::kFileName); }
  // Records lie back to back without a header: record k starts at byte (k - 1) * 36. A second call
  // adds to the first.
  void Store(const std::vector<PlayerRecord>& records) {
    for (const PlayerRecord& record : records) {
      file().insert(file().end(), record.bytes().begin(), record.bytes().end());
    }
  }

  testing::TestMachine pc;
  state::HandoffBlock handoff;
  testing::MemoryDisk disk;
  std::vector<std::string> screens;
  std::vector<int> colours_of_name_prompt;
};

TEST_F(SignInFaults, StartedUnderAnotherCodeItStopsTheGameWithoutOpeningTheFile) {
  handoff.Write(state::handoff_byte::kDispatch, '3');
  Run();
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
  // The dispatch code is checked before the disk is touched, and with no key wait there is no
  // screen either.
  EXPECT_EQ(disk.count(DiskOperation::kOpen), 0);
  EXPECT_TRUE(screens.empty());
}

TEST_F(SignInFaults, ADriveNotReadyAtTheOpenIsRetriedAndTheTextsTurnGrey) {
  // The fault strikes once: the first open fails and the second succeeds, which is why the count
  // below is 2.
  disk.Fail(DiskOperation::kOpen, state::dos_error::kDiskNotReady);
  pc.front_end.Press({Key(' ')});
  SignUpTom();
  Run();
  EXPECT_TRUE(EverShown("DISK DRIVE NOT READY"));
  EXPECT_EQ(disk.count(DiskOperation::kOpen), 2);
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '1');
  // This must stop the test on a wrong size, since the copy below writes the whole file into an
  // array of fixed length.
  ASSERT_EQ(file().size(), 36u);
  PlayerRecord::Bytes stored{};
  std::copy(file().begin(), file().end(), stored.begin());
  EXPECT_EQ(PlayerRecord(stored), PlayerRecord::Fresh("Tom", 1, 9, 'M'));
  // After the retry box the launcher writes its texts in the box's colour.
  ASSERT_GE(colours_of_name_prompt.size(), 2u);
  EXPECT_EQ(colours_of_name_prompt.back(), 0x70);
}

TEST_F(SignInFaults, ADriveNotReadyAtTheSearchRepeatsTheSearch) {
  Store({PlayerRecord::Fresh("Ann", 2, 6, 'F')});
  disk.Fail(DiskOperation::kRead, state::dos_error::kDiskNotReady);
  pc.front_end.Type("Ann");
  // The name is queued only once, so the retry has to search again with the name already typed.
  // The 'r' answers the box, as the blank does in the test above.
  pc.front_end.Press({Enter(), Key('r')});
  Run();
  EXPECT_TRUE(EverShown("DISK DRIVE NOT READY"));
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch),
            '1');  // found after the retry: rewritten fresh at record 1
  EXPECT_EQ(handoff.Read(state::handoff_byte::kRecordNumberLow), 1);
  // Still one record: Ann was found and rewritten in place, not added as a second player.
  EXPECT_EQ(file().size(), 36u);
}

TEST_F(SignInFaults, EscapeInTheRetryBoxStopsTheGame) {
  disk.Fail(DiskOperation::kOpen, state::dos_error::kDiskNotReady);
  pc.front_end.Press({Escape()});
  Run();
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
  // Asked with has() because file() hands out bytes to fill even for a name the disk does not hold
  // yet.
  EXPECT_FALSE(disk.has(state::PlayerFile::kFileName));
}

TEST_F(SignInFaults, AFullDiskAtTheRecordWriteStopsTheGameAndChangesNoRecord) {
  Store({PlayerRecord::Fresh("Ann", 2, 6, 'F'), PlayerRecord::Fresh("Bob", 1, 9, 'M')});
  // A copy, although file() returns a reference; otherwise the comparison at the end would set the
  // file against itself.
  const auto before = file();
  disk.Fail(DiskOperation::kWrite, state::dos_error::kDiskFull);
  SignUpTom();
  pc.front_end.Press({Key(' ')});  // dismisses the message on row 25
  Run();
  EXPECT_TRUE(EverShown("Out of disk space, aborting to DOS ...."));
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
  EXPECT_EQ(file(), before);
}

TEST_F(SignInFaults, AMediaErrorAtTheSearchStopsTheGame) {
  Store({PlayerRecord::Fresh("Ann", 2, 6, 'F')});
  disk.Fail(DiskOperation::kRead, state::dos_error::kDiskMediaError);
  pc.front_end.Type("Zed");
  // The blank only dismisses the message here. Unlike a drive that is not ready, a media error
  // brings no second try.
  pc.front_end.Press({Enter(), Key(' ')});
  Run();
  EXPECT_TRUE(EverShown("Disk media error, aborting to DOS ...."));
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
}

// The new record goes after the last whole one, at number bytes / 36 + 1. For 100 bytes that is 2
// whole records and 28 bytes over, so Tom becomes record 3 at offset 72 and overwrites the
// remainder, leaving 108 bytes. For 151 bytes it is record 5 at offset 144.
TEST_F(SignInFaults, DamagedFilesAreReadAsTheirBytesSay) {
  struct Case {
    const char* name;
    std::size_t bytes;
    std::uint8_t fill;
    int new_record;
  };
  for (const Case& test : {Case{"empty", 0, 0, 1}, Case{"100 bytes", 100, 'x', 3},
                           Case{"binary junk", 36 * 4 + 7, 0xFF, 5}, Case{"zeros", 36 * 2, 0, 3}}) {
    // Each case needs its own disk, machine and block, or the record and hand-off of the case
    // before would still be there.
    testing::MemoryDisk fresh_disk;
    auto& bytes = fresh_disk.file(state::PlayerFile::kFileName);
    bytes.assign(test.bytes, test.fill);
    const auto before = bytes;
    testing::TestMachine machine;
    state::HandoffBlock block;
    block.Write(state::handoff_byte::kDispatch, '0');
    machine.front_end.Type("Tom");
    machine.front_end.Press({Enter()});
    machine.front_end.Type("9");
    machine.front_end.Press({Enter()});
    machine.front_end.Type("b");
    machine.front_end.Press({Enter()});
    common::ProgramContext context{machine.machine, block, ".", &fresh_disk};
    Launcher().Run(context);
    EXPECT_EQ(block.Read(state::handoff_byte::kRecordNumberLow), test.new_record) << test.name;
    EXPECT_EQ(block.Read(state::handoff_byte::kDispatch), '1') << test.name;
    const std::size_t offset = static_cast<std::size_t>(test.new_record - 1) * 36;
    ASSERT_EQ(bytes.size(), offset + 36) << test.name;
    // Whole records in front of the new one must survive unchanged. The offset is never beyond the
    // old length, so before[i] stays in range.
    for (std::size_t i = 0; i < offset; ++i) ASSERT_EQ(bytes[i], before[i]) << test.name;
    EXPECT_EQ(bytes[offset], 'T') << test.name;
  }
}

TEST_F(SignInFaults, AChaptersDoneThatIsNoDigitCountsAsNone) {
  PlayerRecord odd = PlayerRecord::Fresh("Odd", 3, 11, 'M');
  PlayerRecord::Bytes bytes = odd.bytes();
  // The name fills bytes 0 to 9, so byte 10 is the chapters done, kept as a digit character.
  bytes[10] = '#';
  Store({PlayerRecord(bytes)});
  pc.front_end.Type("odd");
  pc.front_end.Press({Enter()});
  Run();
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '1');  // a fresh start, no question asked
  // The level comes from the stored record, since no age is asked again.
  EXPECT_EQ(handoff.Read(state::handoff_byte::kLevel), 3);
}

TEST_F(SignInFaults, AFullPlayerFileRefusesANewPlayerWithAMessage) {
  // Blank records match no typed name, so Tom counts as new and would need one record more than
  // the limit. No disk fault is armed: the limit alone brings the message.
  file().assign(static_cast<std::size_t>(state::PlayerFile::kMostRecords) * 36, ' ');
  SignUpTom();
  pc.front_end.Press({Key(' ')});
  Run();
  EXPECT_TRUE(EverShown("Out of disk space, aborting to DOS ...."));
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
  EXPECT_EQ(file().size(), static_cast<std::size_t>(state::PlayerFile::kMostRecords) * 36);
}

TEST_F(SignInFaults, HelpWithoutHelpFilesSaysSoAndTheSignInGoesOn) {
  // F1 is pressed at the name prompt and the blank dismisses the message, after which the same
  // prompt takes the name.
  pc.front_end.Press({testing::Extended(platform::scan::kF1), Key(' ')});
  SignUpTom();
  Run();
  EXPECT_TRUE(EverShown("There are no Help files currently available"));
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '1');
}

}  // namespace
}  // namespace korindel::launcher
