#pragma once

#include "common/program.h"

namespace korindel::episode1 {

// The program `episode1`: chapter one of the game.
class ChapterOne final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override;
};

}  // namespace korindel::episode1
