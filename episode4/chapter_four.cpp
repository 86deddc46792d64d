/*
 * Sets up the chapter's services and run, then, inside that run, starts up the player and plays
 * the island search with the result.
 */
#include "episode4/chapter_four.h"

#include "common/chapter_run.h"
#include "episode4/island_search.h"

namespace korindel::episode4 {

void ChapterFour::Run(common::ProgramContext& context) {
  common::ProgramServices services(context);
  common::ChapterRun run(services, kSettings);
  run.Run([&] {
    const common::ChapterPlayer player = run.StartUp();
    IslandSearch(run, context.machine, services.routines(), services.text(), player).Play();
  });
}

}  // namespace korindel::episode4
