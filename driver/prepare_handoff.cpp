#include "driver/prepare_handoff.h"

#include "common/program.h"

namespace korindel::driver {

void PrepareHandoff(state::HandoffBlock& block, int dispatch_code, bool champion) {
  state::HandoffBlock::Bytes wanted{};
  if (champion) wanted[state::handoff_byte::kChampion - 1] = 1;
  wanted[state::handoff_byte::kDriveLetter - 1] = kDataDriveLetter;
  wanted[state::handoff_byte::kDispatch - 1] = static_cast<std::uint8_t>(dispatch_code);
  // A file block rewrites itself on each write: write only when it differs.
  if (block.bytes() != wanted) block.Replace(wanted);
}

void PrepareHandoffForPlay(state::HandoffBlock& block) {
  PrepareHandoff(block, common::kDispatchLauncher, /*champion=*/false);
}

}  // namespace korindel::driver
