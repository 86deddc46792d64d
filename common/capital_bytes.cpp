/*
 * Stores the capital as a handoff number, floored at zero: -250 goes out as 0.
 */
#include "common/capital_bytes.h"

#include <algorithm>

#include "state/handoff_numbers.h"

namespace korindel::common {

void WriteCapitalBytes(state::HandoffBlock& handoff, int capital) {
  state::WriteNumber(handoff, state::handoff_number::kCapital, std::max(capital, 0));
}

}  // namespace korindel::common
