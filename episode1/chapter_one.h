#pragma once

#include <functional>
#include <utility>

#include "common/chapter_run.h"
#include "common/program.h"
#include "episode1/diary_text.h"

namespace korindel::episode1 {

// The program `episode1`: chapter one of the game, the burning cottage.
class ChapterOne final : public common::Program {
 public:
  // A picture chapter: an error goes back to the text screen, and after a
  // retry the chapter ends; its own end goes back to the text screen too.
  static constexpr common::ChapterSettings kSettings{
      .dispatch_code = common::DispatchCodeOfChapter(1),
      .next_dispatch_code = common::DispatchCodeOfChapter(2),
      .trap = {.switch_to_text_mode = true,
               .retry_box_colour = common::kRetryBoxYellowOnRed,
               .after_retry = common::ErrorTrapPolicy::AfterRetry::kPlainExit},
      .ends_in_text_mode = true,
      .disk_prompt_on_text_screen = true};

  // The diary is dated by the machine's calendar, or by the one a test gives.
  ChapterOne() = default;
  explicit ChapterOne(std::function<CalendarDate()> calendar) : calendar_(std::move(calendar)) {}

  void Run(common::ProgramContext& context) override;

 private:
  std::function<CalendarDate()> calendar_;
};

}  // namespace korindel::episode1
