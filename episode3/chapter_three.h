#pragma once

#include "common/program.h"

namespace korindel::episode3 {

// The program `episode3`: chapter three of the game.
class ChapterThree final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override;
};

}  // namespace korindel::episode3
