#include "driver/prepare_handoff.h"

#include "common/program.h"

namespace korindel::driver {
namespace {

constexpr int kChampionByte = 9;
constexpr int kDriveByte = 10;

}  // namespace

void PrepareHandoff(state::HandoffBlock& block, int dispatch_code, bool champion) {
  state::HandoffBlock::Bytes wanted{};
  if (champion) wanted[kChampionByte - 1] = 1;
  wanted[kDriveByte - 1] = kDataDriveLetter;
  wanted[state::HandoffBlock::kDispatchByte - 1] = static_cast<std::uint8_t>(dispatch_code);
  // A file block rewrites itself on each write: write only when it differs.
  if (block.bytes() != wanted) block.Replace(wanted);
}

void PrepareHandoffForPlay(state::HandoffBlock& block) {
  PrepareHandoff(block, common::kDispatchLauncher, /*champion=*/false);
}

}  // namespace korindel::driver
