// The record number and the capital travel in two bytes each, low byte first.
#include "state/handoff_numbers.h"

#include <gtest/gtest.h>

namespace korindel::state {
namespace {

TEST(HandoffNumbers, ANumberGoesLowByteFirstAndComesBackWhole) {
  struct Case {
    int value;
    int low;
    int high;
  };
  // £9000 is 35 × 256 + 40; 65535 is the most two bytes hold.
  for (const Case& test : {Case{0, 0, 0}, Case{255, 255, 0}, Case{256, 0, 1}, Case{9000, 40, 35},
                           Case{65535, 255, 255}}) {
    HandoffBlock block;
    WriteNumber(block, handoff_number::kCapital, test.value);
    EXPECT_EQ(block.Read(handoff_byte::kCapitalLow), test.low) << test.value;
    EXPECT_EQ(block.Read(handoff_byte::kCapitalHigh), test.high) << test.value;
    EXPECT_EQ(ReadNumber(block, handoff_number::kCapital), test.value);
    // The record number's bytes are left alone.
    EXPECT_EQ(block.Read(handoff_byte::kRecordNumberLow), 0);
    EXPECT_EQ(block.Read(handoff_byte::kRecordNumberHigh), 0);
  }
}

TEST(HandoffNumbers, TheRecordNumberHasItsOwnTwoBytes) {
  HandoffBlock block;
  block.Write(handoff_byte::kRecordNumberLow, 3);
  block.Write(handoff_byte::kRecordNumberHigh, 1);
  EXPECT_EQ(ReadNumber(block, handoff_number::kRecordNumber), 259);
  EXPECT_EQ(ReadNumber(block, handoff_number::kCapital), 0);
}

}  // namespace
}  // namespace korindel::state
