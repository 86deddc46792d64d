// What someone else may plant in a shared data folder: links to other
// files, pipes and devices in the files' places, files others may read.
// The game writes nothing outside the folder, never waits on a pipe, and
// keeps children's names to the user who plays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "state/disk.h"
#include "state/handoff_block.h"
#include "state/player_file.h"
#include "tests/support/temporary_directory.h"
#include "toolkit/help_file.h"

namespace korindel::state {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHandoff = "handoff.bin";
const std::string kOutsideText(100, 'o');

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The default-made second iterator marks the end of the stream. A file that cannot be opened
  // gives an empty string, which does not equal kOutsideText.
  return {std::istreambuf_iterator<char>(in), {}};
}

// A folder for the game beside a file (and a place) outside it.
struct SharedFolder {
  // Fields are set up in this order, so scratch has to come first: the three paths below are built
  // from it.
  testing::TemporaryDirectory scratch;
  fs::path folder = scratch.path() / "family";
  fs::path outside = scratch.path() / "diary.txt";
  // Only named here and not made by the test: if it exists later, something was created through a
  // link.
  fs::path missing = scratch.path() / "made-outside";
  SharedFolder() {
    fs::create_directory(folder);
    std::ofstream(outside, std::ios::binary) << kOutsideText;
  }
  bool OutsideUntouched() const {
    return ReadWhole(outside) == kOutsideText && !fs::exists(missing);
  }
};

// A new player signs up and a chapter saves over and over, and the hand-off
// block is written, as a sitting does.
void PlayASitting(const fs::path& folder) {
  DirectoryDisk disk(folder);
  PlayerFile file(disk);
  // In an empty folder Count is 0, so this makes record 1 and the next line replaces it, leaving
  // one player. Where the file already holds one record, this one becomes record 2.
  file.Write(file.Count() + 1, PlayerRecord::Fresh("Lucy", 2, 10, 'F'));
  file.Write(1, PlayerRecord::Fresh("Lucy", 2, 10, 'F'));
}
void WriteTheBlock(const fs::path& folder) {
  HandoffFile block(folder / kHandoff);
  for (int k = 1; k <= 16; ++k) block.Write(k, 49);
}

struct Planted {
  const char* what;
  std::function<void(const SharedFolder&)> plant;
  bool sitting_refused;  // the player file cannot be used (an error for the trap)
};

class PlantedFile : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedFile, NothingOutsideTheFolderIsReadWrittenOrMade) {
  SharedFolder shared;
  GetParam().plant(shared);
  if (GetParam().sitting_refused) {
    try {
      PlayASitting(shared.folder);
      // ADD_FAILURE, unlike FAIL, does not return, so the block is still written and the outside
      // file still looked at.
      ADD_FAILURE() << "the planted player file was used";
    } catch (const DiskError& error) {
      EXPECT_EQ(error.number(), dos_error::kPathFileAccessError) << error.what();
    }
  } else {
    PlayASitting(shared.folder);
    // The unnamed disk lives to the end of the whole expression, so it outlasts the PlayerFile
    // that counts on it. Opening afresh shows that the player reached the folder.
    EXPECT_EQ(PlayerFile(*std::make_unique<DirectoryDisk>(shared.folder)).Count(), 1);
  }
  // Done after a refused sitting too. No error is expected even with a link in the block's place:
  // a throw here would fail the test.
  WriteTheBlock(shared.folder);
  EXPECT_TRUE(shared.OutsideUntouched());
}

// A link to an existing file shows writes that follow it; a link to nowhere shows files made
// through it. The last field speaks of the player file alone, so it is false for links in the
// hand-off's places, and for korindel.dat.new, where the sitting has to go through and leave one
// player.
INSTANTIATE_TEST_SUITE_P(
    SharedFolder, PlantedFile,
    ::testing::Values(Planted{"player_file_linked_to_a_file",
                              [](const SharedFolder& s) {
                                fs::create_symlink(s.outside, s.folder / PlayerFile::kFileName);
                              },
                              true},
                      Planted{"player_file_linked_to_nowhere",
                              [](const SharedFolder& s) {
                                fs::create_symlink(s.missing, s.folder / PlayerFile::kFileName);
                              },
                              true},
                      Planted{"new_player_file_linked_to_a_file",
                              [](const SharedFolder& s) {
                                fs::create_symlink(s.outside, s.folder / "korindel.dat.new");
                              },
                              false},
                      Planted{"new_player_file_linked_to_nowhere",
                              [](const SharedFolder& s) {
                                fs::create_symlink(s.missing, s.folder / "korindel.dat.new");
                              },
                              false},
                      Planted{"handoff_file_linked_to_a_file",
                              [](const SharedFolder& s) {
                                fs::create_symlink(s.outside, s.folder / kHandoff);
                              },
                              false},
                      Planted{"new_handoff_file_linked_to_a_file",
                              [](const SharedFolder& s) {
                                fs::create_symlink(s.outside, s.folder / "handoff.bin.new");
                              },
                              false},
                      Planted{"new_handoff_file_linked_to_nowhere",
                              [](const SharedFolder& s) {
                                fs::create_symlink(s.missing, s.folder / "handoff.bin.new");
                              },
                              false}),
    [](const auto& test) { return std::string(test.param.what); });

// A pipe or a device in a file's place is turned away at once: the test
// would hang for good on the pipe if it were waited on.
TEST(PlantedFile, APipeOrADeviceInAFilesPlaceIsTurnedAwayWithoutWaiting) {
  SharedFolder shared;
  ASSERT_EQ(::mkfifo((shared.folder / PlayerFile::kFileName).c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((shared.folder / kHandoff).c_str(), 0600), 0);
  EXPECT_THROW(PlayASitting(shared.folder), DiskError);
  // Unlike the sitting above, the block does not throw over a pipe: it keeps the reason in
  // problem() and goes on in memory.
  HandoffFile block(shared.folder / kHandoff);
  EXPECT_NE(block.problem().find("pipe"), std::string::npos) << block.problem();
  block.Write(state::handoff_byte::kDispatch, '1');  // kept in memory, the pipe left alone
  EXPECT_EQ(block.Read(state::handoff_byte::kDispatch), '1');
  EXPECT_EQ(fs::status(shared.folder / kHandoff).type(), fs::file_type::fifo);

  fs::create_directory(shared.folder / "HELP");
  ASSERT_EQ(::mkfifo((shared.folder / "HELP" / "KORINDEL.HLP").c_str(), 0600), 0);
  // /dev/zero gives bytes without end, so reading it to the end would not finish. It is tried
  // through this link and by its own path.
  fs::create_symlink("/dev/zero", shared.folder / "HELP" / "ZERO.HLP");
  EXPECT_FALSE(platform::ReadHelpFile(shared.folder / "HELP" / "KORINDEL.HLP"));
  EXPECT_FALSE(platform::ReadHelpFile(shared.folder / "HELP" / "ZERO.HLP"));
  EXPECT_FALSE(platform::ReadHelpFile("/dev/zero"));
}

TEST(PlantedFile, AHelpFileIsReadOnlyUpToASaneSize) {
  SharedFolder shared;
  const fs::path help = shared.folder / "KORINDEL.HLP";
  std::ofstream(help, std::ios::binary) << std::string(platform::kHelpFileMostBytes, 'a');
  EXPECT_TRUE(platform::ReadHelpFile(help));
  // One byte past the limit: a file of exactly kHelpFileMostBytes is taken, and a longer one is
  // turned away whole, not cut to fit.
  std::ofstream(help, std::ios::app | std::ios::binary) << 'a';
  EXPECT_FALSE(platform::ReadHelpFile(help));
}

mode_t ModeOf(const fs::path& path) {
  // The word struct is needed because stat is also a function. Zeroed first, so a failed call
  // gives mode 0, which matches no mode expected below.
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 0777;
}

TEST(PlantedFile, AFileOthersMayReadIsNarrowedWhenTheUsersOwn) {
  SharedFolder shared;
  for (const char* name : {PlayerFile::kFileName, kHandoff}) {
    // 36 spaces make one whole record for the player file. The mode is set separately because the
    // umask may take bits away when a file is made.
    std::ofstream(shared.folder / name, std::ios::binary) << std::string(36, ' ');
    ::chmod((shared.folder / name).c_str(), 0666);
  }
  PlayASitting(shared.folder);
  // Opened but not written to, so the narrowing checked below has to happen at opening.
  HandoffFile block(shared.folder / kHandoff);
  EXPECT_EQ(ModeOf(shared.folder / PlayerFile::kFileName), 0600u);
  EXPECT_EQ(ModeOf(shared.folder / kHandoff), 0600u);
}

TEST(PlantedFile, SomeoneElsesFileThatOthersMayReadIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to someone else";
  SharedFolder shared;
  const fs::path file = shared.folder / PlayerFile::kFileName;
  // Two whole records by length (2 × 36), so the size gives no ground for refusal.
  const std::string theirs(72, 't');
  std::ofstream(file, std::ios::binary) << theirs;
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  ::chmod(file.c_str(), 0644);
  try {
    PlayASitting(shared.folder);
    ADD_FAILURE() << "someone else's file was used";
  } catch (const DiskError& error) {
    EXPECT_EQ(error.number(), dos_error::kPermissionDenied);
    EXPECT_NE(std::string(error.what()).find("belongs to another user"), std::string::npos);
  }
  EXPECT_EQ(ReadWhole(file), theirs);
  // The superuser could have narrowed this file, so an unchanged mode shows that the refusal comes
  // before any chmod.
  EXPECT_EQ(ModeOf(file), 0644u);
}

// korindel.dat a second name of a file outside the folder (a hard link
// someone made): the game neither narrows that file's mode nor writes
// through it, and says why.
TEST(PlantedFile, AHardLinkToAFileOutsideIsRefusedAndItsModeKept) {
  SharedFolder shared;
  ::chmod(shared.outside.c_str(), 0644);
  fs::create_hard_link(shared.outside, shared.folder / PlayerFile::kFileName);
  try {
    PlayASitting(shared.folder);
    ADD_FAILURE() << "a file with a second name was used";
  } catch (const DiskError& error) {
    EXPECT_EQ(error.number(), dos_error::kPathFileAccessError);
    EXPECT_NE(std::string(error.what()).find("has a second name (a hard link"), std::string::npos)
        << error.what();
  }
  EXPECT_TRUE(shared.OutsideUntouched());
  EXPECT_EQ(ModeOf(shared.outside), 0644u);
}

}  // namespace
}  // namespace korindel::state
