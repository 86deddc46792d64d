#pragma once

#include "common/chapter_run.h"
#include "common/program.h"

namespace korindel::episode4 {

// The program `episode4`: chapter four of the game.
class ChapterFour final : public common::Program {
 public:
  // A picture chapter: an error goes back to the text screen in a black on
  // grey box, and after a retry the failed step is repeated.
  static constexpr common::ChapterSettings kSettings{
      .dispatch_code = common::DispatchCodeOfChapter(4),
      .next_dispatch_code = common::DispatchCodeOfChapter(5),
      .trap = {.switch_to_text_mode = true,
               .retry_box_colour = common::kRetryBoxBlackOnGrey,
               .after_retry = common::ErrorTrapPolicy::AfterRetry::kRepeatStep},
      .ends_in_text_mode = false,
      .disk_prompt_on_text_screen = true};

  void Run(common::ProgramContext& context) override;
};

}  // namespace korindel::episode4
