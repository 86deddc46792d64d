#include "common/capital_bytes.h"

#include <algorithm>

#include "common/utility_routines.h"
#include "state/handoff_bytes.h"

namespace korindel::common {

void WriteCapitalBytes(UtilityRoutines& routines, int capital) {
  const int handed_on = std::max(capital, 0);
  routines.WriteHandoffByte(state::handoff_byte::kCapitalLow, handed_on % 256);
  routines.WriteHandoffByte(state::handoff_byte::kCapitalHigh, handed_on / 256);
}

}  // namespace korindel::common
