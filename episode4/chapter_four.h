#pragma once

#include "common/program.h"

namespace korindel::episode4 {

// The program `episode4`: chapter four of the game.
class ChapterFour final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override;
};

}  // namespace korindel::episode4
