#pragma once

#include <functional>
#include <utility>

#include "common/program.h"
#include "episode1/diary_text.h"

namespace korindel::episode1 {

// The program `episode1`: chapter one of the game, the burning cottage.
class ChapterOne final : public common::Program {
 public:
  // The diary is dated by the machine's calendar, or by the one a test gives.
  ChapterOne() = default;
  explicit ChapterOne(std::function<CalendarDate()> calendar) : calendar_(std::move(calendar)) {}

  void Run(common::ProgramContext& context) override;

 private:
  std::function<CalendarDate()> calendar_;
};

}  // namespace korindel::episode1
