#include "episode4/chapter_four.h"

#include "common/chapter_run.h"
#include "episode4/island_search.h"

namespace korindel::episode4 {
namespace {

// Chapter four's error trap: back to 80-column text, the retry box in
// black on light grey, and the failed step tried again.
common::ErrorTrapPolicy ChapterFourTrapPolicy() {
  return {.switch_to_text_mode = true,
          .retry_box_colour = 0x70,
          .after_retry = common::ErrorTrapPolicy::AfterRetry::kRepeatStep};
}

}  // namespace

void ChapterFour::Run(common::ProgramContext& context) {
  common::ChapterRun run(context, 4, ChapterFourTrapPolicy());
  run.Run([&] {
    const common::ChapterPlayer player = run.StartUp();
    IslandSearch(run, player).Play();
  });
}

}  // namespace korindel::episode4
