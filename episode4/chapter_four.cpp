#include "episode4/chapter_four.h"

#include "common/chapter_run.h"
#include "episode4/island_search.h"

namespace korindel::episode4 {

void ChapterFour::Run(common::ProgramContext& context) {
  common::ChapterRun run(context, 4);
  run.Run([&] {
    const common::ChapterPlayer player = run.StartUp();
    IslandSearch(run, player).Play();
  });
}

}  // namespace korindel::episode4
