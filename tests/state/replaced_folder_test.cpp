// A data folder moved away and copied back while a sitting holds it (a
// restore from a backup, a tool that syncs folders): a second sitting can
// lock the new folder, and the first one must not save any more. In rounds
// of twenty such pairs, every child told "signed up" is in the file that
// the folder's path leads to, and the first sitting's save is refused with
// the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "state/data_folder_lock.h"
#include "state/disk.h"
#include "state/player_file.h"
#include "tests/support/temporary_directory.h"

namespace korindel::state {
namespace {

namespace fs = std::filesystem;
// Five rounds here; --gtest_repeat=4 makes the twenty.
constexpr int kRounds = 5;

// Signs a child up as the launcher does; true when the save was made.
bool SignedUp(Disk& disk, const std::string& name) {
  try {
    PlayerFile file(disk);
    file.Write(file.Count() + 1, PlayerRecord::Fresh(name, 1, 9, 'F'));
    return true;
  } catch (const DiskError& error) {
    EXPECT_EQ(error.number(), dos_error::kPathNotFound);
    EXPECT_NE(std::string(error.what()).find("was moved or replaced while the game was open"),
              std::string::npos)
        << error.what();
    return false;
  }
}

TEST(ReplacedFolder, NoChildToldSignedUpIsLost) {
  testing::TemporaryDirectory scratch;
  const fs::path folder = scratch.path() / "korindel";
  fs::create_directory(folder);
  std::vector<std::string> told_names;
  int refused = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (int pair = 0; pair < 20; ++pair) {
      DataFolderLock first(folder);
      ASSERT_EQ(first.outcome(), DataFolderLock::Outcome::kHeld);
      DirectoryDisk first_disk(folder, first.folder_fd());
      // The folder is moved away and a copy put back in its place.
      const fs::path away = scratch.path() / "away";
      fs::rename(folder, away);
      fs::copy(away, folder, fs::copy_options::recursive);
      DataFolderLock second(folder);
      ASSERT_EQ(second.outcome(), DataFolderLock::Outcome::kHeld);
      DirectoryDisk second_disk(folder, second.folder_fd());
      const std::string tag = std::to_string(round) + "-" + std::to_string(pair);
      for (auto [disk, name] :
           {std::pair<Disk*, std::string>{&first_disk, "A" + tag}, {&second_disk, "B" + tag}}) {
        if (SignedUp(*disk, name)) {
          told_names.push_back(name);
        } else {
          ++refused;
        }
      }
      fs::remove_all(away);
    }
  }
  DirectoryDisk disk(folder);
  PlayerFile file(disk);
  EXPECT_EQ(file.Count(), static_cast<int>(told_names.size()));
  for (const std::string& name : told_names) {
    EXPECT_TRUE(file.FindByName(name).has_value()) << name << " was told signed up and is lost";
  }
  EXPECT_EQ(told_names.size(), 20u * kRounds);
  EXPECT_EQ(refused, 20 * kRounds) << "the sitting whose folder was replaced saved nothing";
}

}  // namespace
}  // namespace korindel::state
