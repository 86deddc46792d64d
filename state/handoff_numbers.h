#pragma once

#include "state/handoff_block.h"
#include "state/handoff_bytes.h"

namespace korindel::state {

// A number the block carries in two bytes: the low byte (the value modulo
// 256) and the high byte (the value divided by 256).
struct TwoByteNumber {
  int low;
  int high;
};

namespace handoff_number {

inline constexpr TwoByteNumber kRecordNumber{handoff_byte::kRecordNumberLow,
                                             handoff_byte::kRecordNumberHigh};
inline constexpr TwoByteNumber kCapital{handoff_byte::kCapitalLow, handoff_byte::kCapitalHigh};

}  // namespace handoff_number

inline int ReadNumber(const HandoffBlock& block, TwoByteNumber number) {
  return block.Read(number.high) * 256 + block.Read(number.low);
}

// A value above 65535 leaves the high byte as it was, as any byte beyond
// 255 does.
inline void WriteNumber(HandoffBlock& block, TwoByteNumber number, int value) {
  block.Write(number.low, value % 256);
  block.Write(number.high, value / 256);
}

}  // namespace korindel::state
