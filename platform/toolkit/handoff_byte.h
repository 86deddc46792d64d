#pragma once

#include "state/handoff_block.h"

namespace korindel::platform {

// The toolkit's access to the hand-off block, by index 0 to 15: mode 1
// stores the value in byte index + 1 (and gives 0), any other mode gives
// that byte (-1 for an index outside 0 to 15).
inline int HandoffByte(state::HandoffBlock& block, int mode, int index, int value) {
  if (mode == 1) {
    block.Write(index + 1, value);
    return 0;
  }
  return block.Read(index + 1);
}

}  // namespace korindel::platform
