#pragma once

#include "common/chapter_run.h"
#include "common/program.h"

namespace korindel::episode3 {

// The program `episode3`: chapter three of the game.
class ChapterThree final : public common::Program {
 public:
  // A text chapter: an error shows over the menu, and after a retry the
  // failed step is repeated.
  static constexpr common::ChapterSettings kSettings{
      .dispatch_code = common::DispatchCodeOfChapter(3),
      .next_dispatch_code = common::DispatchCodeOfChapter(4),
      .trap = {.switch_to_text_mode = false,
               .retry_box_colour = common::kRetryBoxYellowOnRed,
               .after_retry = common::ErrorTrapPolicy::AfterRetry::kRepeatStep},
      .ends_in_text_mode = false,
      .disk_prompt_on_text_screen = false};

  void Run(common::ProgramContext& context) override;
};

}  // namespace korindel::episode3
