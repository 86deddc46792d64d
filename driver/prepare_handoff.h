#pragma once

#include "state/handoff_block.h"

namespace korindel::driver {

// The file in the data directory that keeps the hand-off block between programs.
inline constexpr const char* kHandoffFileName = "handoff.bin";
// The drive letter the chapters name in their disk prompt.
inline constexpr int kDataDriveLetter = 'C';

// The block as the game expects it before its first program: every byte 0
// but byte 16, the program to start, byte 10, the drive that holds the
// player file, and byte 9, 1 for Champion mode.
void PrepareHandoff(state::HandoffBlock& block, int dispatch_code, bool champion);

// The block as the player's game starts it, as a PC just switched on held
// it: byte 16 the launcher, byte 10 the drive 'C', every other byte 0. So
// the Champion flag (byte 9) of a finished player who would not start
// again lasts for that sitting only, as it did on the PC, and the next
// child's chapters are saved.
void PrepareHandoffForPlay(state::HandoffBlock& block);

}  // namespace korindel::driver
