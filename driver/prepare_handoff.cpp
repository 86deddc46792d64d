#include "driver/prepare_handoff.h"

#include "common/program.h"

namespace korindel::driver {
namespace {

constexpr int kChampionByte = 9;
constexpr int kDriveByte = 10;

}  // namespace

void PrepareHandoff(state::HandoffBlock& block, int dispatch_code, bool champion) {
  for (int k = 1; k <= state::HandoffBlock::kSize; ++k) {
    int wanted = 0;
    if (k == kChampionByte && champion) wanted = 1;
    if (k == kDriveByte) wanted = kDataDriveLetter;
    if (k == state::HandoffBlock::kDispatchByte) wanted = dispatch_code;
    // A file block rewrites itself on each write: touch only what differs.
    if (block.Read(k) != wanted) block.Write(k, wanted);
  }
}

void PrepareHandoffForPlay(state::HandoffBlock& block) {
  PrepareHandoff(block, common::kDispatchLauncher, /*champion=*/false);
}

}  // namespace korindel::driver
