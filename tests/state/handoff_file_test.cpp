// The hand-off block lives in memory while a program runs and goes to its
// file once at each hand-over: a power cut at any moment leaves the block
// of one hand-over or of the next, 16 bytes whole, and a hand-over costs
// one sync of the file and one of the folder, however many bytes changed.
#include <gtest/gtest.h>

#include <vector>

#include "state/handoff_block.h"
#include "tests/support/power_cut_disk.h"

namespace korindel::state {
namespace {

using testing::PowerCutDisk;
constexpr const char* kName = "handoff.bin";

PowerCutDisk::Bytes BlockOf(const HandoffBlock& block) {
  return {block.bytes().begin(), block.bytes().end()};
}

TEST(HandoffFile, APowerCutAtAnyMomentLeavesTheBlockOfOneHandOverWhole) {
  PowerCutDisk disk;
  const PowerCutDisk::Bytes before(16, 7);
  disk.Preload(kName, before);
  std::vector<PowerCutDisk::Bytes> saved{before};
  {
    HandoffFile block(disk, kName);
    EXPECT_EQ(BlockOf(block), before);
    // A launcher's sign-in: byte after byte, then the hand-over.
    for (int k = 1; k <= 16; ++k) block.Write(k, 100 + k);
    EXPECT_EQ(disk.steps(), 0) << "a byte written while the program runs stays in memory";
    block.Save();
    saved.push_back(BlockOf(block));
    block.Save();  // nothing changed since: nothing written
    // A chapter's end: its own bytes and byte 16, then the hand-over.
    block.Write(3, 1);
    block.Write(4, 2);
    block.Write(16, '2');
    saved.push_back(BlockOf(block));
  }  // the game ends: the last hand-over is saved as the block goes
  EXPECT_EQ(disk.syncs(), 4) << "two hand-overs, a file and a folder sync each";

  for (int k = 0; k <= disk.steps(); ++k) {
    for (const PowerCutDisk::Folder& folder : disk.AfterAPowerCut(k)) {
      const auto it = folder.find(kName);
      ASSERT_NE(it, folder.end()) << "the block's file was lost after step " << k;
      EXPECT_NE(std::find(saved.begin(), saved.end(), it->second), saved.end())
          << "after step " << k << " the file holds " << it->second.size()
          << " bytes that no hand-over saved";
    }
  }
  const PowerCutDisk::Folder last = disk.AfterAPowerCut(disk.steps()).back();
  EXPECT_EQ(last.at(kName), saved.back());
}

}  // namespace
}  // namespace korindel::state
