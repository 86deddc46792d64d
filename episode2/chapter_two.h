#pragma once

#include "common/chapter_run.h"
#include "common/program.h"

namespace korindel::episode2 {

// The program `episode2`: chapter two of the game.
class ChapterTwo final : public common::Program {
 public:
  // A picture chapter: an error goes back to the text screen, and after a
  // retry the chapter ends.
  static constexpr common::ChapterSettings kSettings{
      .dispatch_code = common::DispatchCodeOfChapter(2),
      .next_dispatch_code = common::DispatchCodeOfChapter(3),
      .trap = {.switch_to_text_mode = true,
               .retry_box_colour = common::kRetryBoxYellowOnRed,
               .after_retry = common::ErrorTrapPolicy::AfterRetry::kPlainExit},
      .ends_in_text_mode = false,
      .disk_prompt_on_text_screen = true};

  void Run(common::ProgramContext& context) override;
};

}  // namespace korindel::episode2
