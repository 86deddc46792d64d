#include "driver/kept_files.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace korindel::driver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps what it is given, as the browser's storage would, and can refuse
// with the DOS error it stands for.
struct Keeper {
  std::map<std::string, Bytes> kept;
  std::vector<std::string> calls;
  int refuse = 0;
  FileKeeper Function() {
    return [this](const std::string& name, std::span<const std::uint8_t> bytes) {
      calls.push_back(name);
      if (refuse != 0) return refuse;
      kept[name] = Bytes(bytes.begin(), bytes.end());
      return 0;
    };
  }
};

TEST(KeptDisk, EveryWriteKeepsTheWholeFileBeforeItReturns) {
  Keeper keeper;
  KeptDisk disk({}, keeper.Function());
  EXPECT_FALSE(disk.Exists("korindel.dat"));
  auto file = disk.OpenOrCreate("korindel.dat");
  EXPECT_TRUE(disk.Exists("korindel.dat"));
  EXPECT_EQ(file->Length(), 0u);
  const Bytes first(36, 'A');
  const Bytes second(36, 'B');
  file->Write(0, first);
  EXPECT_EQ(keeper.kept["korindel.dat"], first);
  file->Write(36, second);
  Bytes both = first;
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(keeper.kept["korindel.dat"], both);
  // Opening again and reading keep nothing; past the end reads as zero.
  Bytes read(40);
  // The file is 72 bytes long: reading 40 from offset 36 gets the 36 bytes of the second write and
  // 4 from beyond the end.
  disk.OpenOrCreate("korindel.dat")->Read(36, read);
  EXPECT_EQ(Bytes(read.begin(), read.begin() + 36), second);
  EXPECT_EQ(Bytes(read.begin() + 36, read.end()), Bytes(4, 0));
  // One call for each write, so creating the empty file kept nothing either.
  EXPECT_EQ(keeper.calls.size(), 2u);
}

TEST(KeptDisk, ReadsTheFilesAsTheyWereKept) {
  Keeper keeper;
  KeptDisk disk({{"korindel.dat", Bytes(72, 'L')}}, keeper.Function());
  auto file = disk.OpenOrCreate("korindel.dat");
  EXPECT_EQ(file->Length(), 72u);
  Bytes read(36);
  file->Read(36, read);
  EXPECT_EQ(read, Bytes(36, 'L'));
}

TEST(KeptDisk, AFileThatCannotBeKeptIsAFailedWriteWithTheKeepersErrorAndStaysAsItWas) {
  // A full storage is a full disk, one that cannot be reached a drive not ready.
  for (const int error : {state::dos_error::kDiskFull, state::dos_error::kDiskNotReady,
                          state::dos_error::kDiskMediaError}) {
    Keeper keeper;
    KeptDisk disk({{"korindel.dat", Bytes(36, 'L')}}, keeper.Function());
    keeper.refuse = error;
    auto file = disk.OpenOrCreate("korindel.dat");
    try {
      file->Write(36, Bytes(36, 'A'));
      FAIL() << "the write went on as if kept";
    } catch (const state::DiskError& thrown) {
      EXPECT_EQ(thrown.number(), error);
    }
    EXPECT_EQ(file->Length(), 36u);
    Bytes read(36);
    file->Read(0, read);
    EXPECT_EQ(read, Bytes(36, 'L'));
    // Once the storage keeps again, the same write is kept whole.
    keeper.refuse = 0;
    file->Write(36, Bytes(36, 'A'));
    ASSERT_EQ(keeper.kept["korindel.dat"].size(), 72u);
    EXPECT_EQ(keeper.kept["korindel.dat"][0], 'L');
    EXPECT_EQ(keeper.kept["korindel.dat"][36], 'A');
  }
}

TEST(KeptDisk, ARemovedFileIsKeptAsNone) {
  Keeper keeper;
  KeptDisk disk({}, keeper.Function());
  disk.OpenOrCreate("korindel.dat")->Write(0, Bytes(36, 'A'));
  disk.Remove("korindel.dat");
  EXPECT_FALSE(disk.Exists("korindel.dat"));
  // The 36 bytes kept before are replaced by none, which is how the keeper learns of the removal.
  EXPECT_TRUE(keeper.kept["korindel.dat"].empty());
}

TEST(KeptHandoffBlock, StartsFromTheKeptBytesAndKeepsEveryChange) {
  Keeper keeper;
  state::HandoffBlock::Bytes stored{};
  // Low byte first: 44 + 1 * 256 = 300.
  stored[0] = 44;  // record 300: 44 and 1
  stored[1] = 1;
  KeptHandoffBlock block("handoff.bin", stored, keeper.Function());
  EXPECT_EQ(block.Read(1), 44);
  EXPECT_EQ(block.Read(2), 1);
  // Taking over the stored bytes is no change, so the keeper is not called.
  EXPECT_TRUE(keeper.calls.empty());
  block.Write(16, '9');
  ASSERT_EQ(keeper.kept["handoff.bin"].size(), 16u);
  // Positions count from 1, so position 16 is index 15. The whole block is kept each time, with
  // the untouched bytes too.
  EXPECT_EQ(keeper.kept["handoff.bin"][15], '9');
  EXPECT_EQ(keeper.kept["handoff.bin"][0], 44);
  // Out of range changes nothing, so nothing is kept again.
  block.Write(17, 1);
  // The position is valid, but 256 does not fit in a byte.
  block.Write(16, 256);
  EXPECT_EQ(keeper.calls.size(), 1u);
}

}  // namespace
}  // namespace korindel::driver
