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

// The block as the player's game starts it: byte 16 the launcher, byte 10
// the drive 'C'; every other byte, the Champion flag in byte 9 among them,
// as the last game left it.
void PrepareHandoffForPlay(state::HandoffBlock& block);

}  // namespace korindel::driver
