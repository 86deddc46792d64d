#include "common/exits.h"

#include "common/program.h"

namespace korindel::common {

void AbortExit(state::HandoffBlock& handoff) {
  handoff.Write(state::HandoffBlock::kDispatchByte, kDispatchStop);
  throw PlainExit{};
}

}  // namespace korindel::common
