// A full disk in the middle of a save: the game's trap names it, and the
// player file is left exactly as it was, never with part of a record.
#include "tests/support/full_disk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "state/disk.h"
#include "state/player_file.h"
#include "tests/support/temporary_directory.h"

namespace korindel::state {
namespace {

namespace fs = std::filesystem;

std::vector<char> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FullDisk, ANewPlayerWhoDoesNotFitLeavesTheFileAsItWas) {
  testing::TemporaryDirectory folder;
  {
    DirectoryDisk disk(folder.path());
    PlayerFile file(disk);
    for (int k = 1; k <= 113; ++k)
      file.Write(k, PlayerRecord::Fresh("P" + std::to_string(k), 1, 9, 'M'));
  }
  const fs::path path = folder.path() / PlayerFile::kFileName;
  const std::vector<char> before = ReadWhole(path);
  ASSERT_EQ(before.size(), 113 * PlayerRecord::kSize);  // 4068 bytes: the 114th crosses 4096

  // A sign-up that crosses 4096 bytes, and a chapter's save when less room
  // is left than the file takes.
  for (const auto& [record_number, room] : {std::pair{114, 4096L}, std::pair{5, 4000L}}) {
    const int record = record_number;  // a lambda may not take a structured binding in clang 14
    const int outcome = testing::OnAFullDisk(room, [&] {
      try {
        DirectoryDisk disk(folder.path());
        PlayerFile file(disk);
        file.Write(record, PlayerRecord::Fresh(record == 114 ? "Lucy" : "P5 again", 1, 9, 'F'));
      } catch (const DiskError& error) {
        return error.number();
      }
      return 0;
    });
    EXPECT_EQ(outcome, dos_error::kDiskFull);
    EXPECT_EQ(ReadWhole(path), before) << "after record " << record;
    EXPECT_FALSE(fs::exists(folder.path() / "korindel.dat.new"));
  }
}

}  // namespace
}  // namespace korindel::state
