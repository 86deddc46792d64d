#pragma once

#include "common/program.h"

namespace korindel::driver {

// What runs on dispatch code '5', when a player has finished the four
// chapters and carries on: a screen that says the adventure goes on beyond
// this disk; a key ends the game (byte 16 := '9').
class ClosingScreen final : public common::Program {
 public:
  static constexpr int kDispatchCode = '5';
  void Run(common::ProgramContext& context) override;
};

}  // namespace korindel::driver
