#include "episode3/chapter_three.h"

#include <cstdint>

#include "common/chapter_run.h"
#include "episode3/london.h"

namespace korindel::episode3 {
namespace {

constexpr int kChapter = 3;

// A text chapter: the trap's box is yellow on red, the chapter's texts
// take that colour after a retry, and the failed step is tried again.
common::ErrorTrapPolicy ChapterThreeTrapPolicy() {
  return {.switch_to_text_mode = false,
          .retry_box_colour = 0x4E,
          .after_retry = common::ErrorTrapPolicy::AfterRetry::kRepeatStep};
}

}  // namespace

void ChapterThree::Run(common::ProgramContext& context) {
  // Chance is seeded from the clock before anything else.
  context.machine.random().Seed(static_cast<std::uint64_t>(context.machine.precise_time() * 1000));
  common::ChapterRun run(context, kChapter, ChapterThreeTrapPolicy());
  run.Run([&] {
    const common::ChapterPlayer player = run.StartUp();
    London(run, player).Play();
  });
}

}  // namespace korindel::episode3
