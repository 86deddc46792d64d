#include "driver/prepare_handoff.h"

#include <gtest/gtest.h>

namespace korindel::driver {
namespace {

TEST(PrepareHandoffForPlay, StartsAsAPcSwitchedOnWithTheLauncherOnDriveC) {
  state::HandoffBlock block;
  block.Write(9, 1);  // a finished player's Champion flag from the last sitting
  block.Write(16, '4');
  block.Write(3, 224);
  PrepareHandoffForPlay(block);
  state::HandoffBlock::Bytes expected{};
  expected[9] = 'C';
  expected[15] = '0';
  EXPECT_EQ(block.bytes(), expected);
}

}  // namespace
}  // namespace korindel::driver
