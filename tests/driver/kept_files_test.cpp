#include "driver/kept_files.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/memory_disk.h"

namespace korindel::driver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps what it is given, as the browser's storage would, and can refuse.
struct Keeper {
  std::map<std::string, Bytes> kept;
  std::vector<std::string> calls;
  bool refuse = false;
  FileKeeper Function() {
    return [this](const std::string& name, std::span<const std::uint8_t> bytes) {
      calls.push_back(name);
      if (refuse) return false;
      kept[name] = Bytes(bytes.begin(), bytes.end());
      return true;
    };
  }
};

TEST(KeptDisk, EveryWriteKeepsTheWholeFileBeforeItReturns) {
  testing::MemoryDisk inner;
  Keeper keeper;
  KeptDisk disk(inner, keeper.Function());
  auto file = disk.OpenOrCreate("korindel.dat");
  const Bytes first(36, 'A');
  const Bytes second(36, 'B');
  file->Write(0, first);
  EXPECT_EQ(keeper.kept["korindel.dat"], first);
  file->Write(36, second);
  Bytes both = first;
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(keeper.kept["korindel.dat"], both);
  EXPECT_EQ(inner.file("korindel.dat"), both);
  // Opening and reading keep nothing.
  Bytes read(36);
  disk.OpenOrCreate("korindel.dat")->Read(36, read);
  EXPECT_EQ(keeper.calls.size(), 2u);
}

TEST(KeptDisk, AFileThatCannotBeKeptIsAFailedWrite) {
  testing::MemoryDisk inner;
  Keeper keeper;
  keeper.refuse = true;
  KeptDisk disk(inner, keeper.Function());
  auto file = disk.OpenOrCreate("korindel.dat");
  try {
    file->Write(0, Bytes(36, 'A'));
    FAIL() << "the write went on as if kept";
  } catch (const state::DiskError& error) {
    EXPECT_EQ(error.number(), state::dos_error::kDeviceIoError);
  }
}

TEST(KeptDisk, ARemovedFileIsKeptAsNone) {
  testing::MemoryDisk inner;
  Keeper keeper;
  KeptDisk disk(inner, keeper.Function());
  disk.OpenOrCreate("korindel.dat")->Write(0, Bytes(36, 'A'));
  disk.Remove("korindel.dat");
  EXPECT_FALSE(inner.has("korindel.dat"));
  EXPECT_TRUE(keeper.kept["korindel.dat"].empty());
}

TEST(KeptHandoffBlock, StartsFromTheKeptBytesAndKeepsEveryChange) {
  Keeper keeper;
  state::HandoffBlock::Bytes stored{};
  stored[0] = 44;  // record 300: 44 and 1
  stored[1] = 1;
  KeptHandoffBlock block("handoff.bin", stored, keeper.Function());
  EXPECT_EQ(block.Read(1), 44);
  EXPECT_EQ(block.Read(2), 1);
  EXPECT_TRUE(keeper.calls.empty());
  block.Write(16, '9');
  ASSERT_EQ(keeper.kept["handoff.bin"].size(), 16u);
  EXPECT_EQ(keeper.kept["handoff.bin"][15], '9');
  EXPECT_EQ(keeper.kept["handoff.bin"][0], 44);
  // Out of range changes nothing, so nothing is kept again.
  block.Write(17, 1);
  block.Write(16, 256);
  EXPECT_EQ(keeper.calls.size(), 1u);
}

}  // namespace
}  // namespace korindel::driver
