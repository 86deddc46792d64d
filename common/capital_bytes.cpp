#include "common/capital_bytes.h"

#include <algorithm>

#include "common/utility_routines.h"

namespace korindel::common {

void WriteCapitalBytes(UtilityRoutines& routines, int capital) {
  constexpr int kCapitalLowByte = 3;
  constexpr int kCapitalHighByte = 4;
  const int handed_on = std::max(capital, 0);
  routines.WriteHandoffByte(kCapitalLowByte, handed_on % 256);
  routines.WriteHandoffByte(kCapitalHighByte, handed_on / 256);
}

}  // namespace korindel::common
