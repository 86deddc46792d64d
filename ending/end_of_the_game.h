#pragma once

#include "common/chapter_run.h"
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
  // Started and kept as a chapter is; an error goes back to the text screen,
  // and after a retry the failed step is repeated. Then the sign-in.
  static constexpr common::ChapterSettings kSettings{
      .dispatch_code = kDispatchCode,
      .next_dispatch_code = common::kDispatchLauncher,
      .trap = {.switch_to_text_mode = true,
               .retry_box_colour = common::kRetryBoxYellowOnRed,
               .after_retry = common::ErrorTrapPolicy::AfterRetry::kRepeatStep},
      .ends_in_text_mode = false,
      .disk_prompt_on_text_screen = true};
  void Run(common::ProgramContext& context) override;
};

}  // namespace korindel::ending
