#pragma once

#include "common/program.h"

namespace korindel::episode2 {

// The program `episode2`: chapter two of the game.
class ChapterTwo final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override;
};

}  // namespace korindel::episode2
