/*
 * Stores the stop code before throwing, since nothing after the throw runs.
 */
#include "common/exits.h"

#include "common/program.h"

namespace korindel::common {

void AbortExit(state::HandoffBlock& handoff) {
  handoff.Write(state::handoff_byte::kDispatch, kDispatchStop);
  throw PlainExit{};
}

}  // namespace korindel::common
