// What the game keeps of a child (name, age, sex) is readable by the user
// who plays only, whatever the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "state/disk.h"
#include "state/handoff_block.h"
#include "state/player_file.h"
#include "tests/support/temporary_directory.h"

namespace korindel::state {
namespace {

std::filesystem::perms PermissionsOf(const std::filesystem::path& path) {
  return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

TEST(Privacy, ThePlayerFileAndTheHandoffBlockAreTheUsersOnly) {
  testing::TemporaryDirectory directory;
  const mode_t before = ::umask(0);
  {
    DirectoryDisk disk(directory.path());
    PlayerFile(disk).Write(1, PlayerRecord::Fresh("Lucy", 2, 10, 'F'));
    HandoffFile(directory.path() / "handoff.bin").Write(6, 10);
  }
  ::umask(before);
  using std::filesystem::perms;
  EXPECT_EQ(PermissionsOf(directory.path() / PlayerFile::kFileName),
            perms::owner_read | perms::owner_write);
  EXPECT_EQ(PermissionsOf(directory.path() / "handoff.bin"),
            perms::owner_read | perms::owner_write);
}

}  // namespace
}  // namespace korindel::state
