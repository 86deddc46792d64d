#pragma once

#include "common/program.h"

namespace korindel::ending {

// What runs on dispatch code '5', when a player has found the island and
// taken the boat: the end of the game is kept in the player's record
// (chapters done 5, the final score, the mystery solved, the gold not
// found), a closing screen shows the final score, and the sign-in comes
// back, where the player may start again. The Champion's game is not
// kept: nothing is written.
class EndOfTheGame final : public common::Program {
 public:
  static constexpr int kDispatchCode = '5';
  void Run(common::ProgramContext& context) override;
};

}  // namespace korindel::ending
