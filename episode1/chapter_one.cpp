/*
 * Plays chapter one inside the shared chapter frame: StartUp must give the player first, because
 * the CottageGame is built around that player, dated by calendar_ when one was given.
 */
#include "episode1/chapter_one.h"

#include "common/chapter_run.h"
#include "episode1/cottage_game.h"

namespace korindel::episode1 {

void ChapterOne::Run(common::ProgramContext& context) {
  common::ProgramServices services(context);
  common::ChapterRun run(services, kSettings);
  run.Run([&] {
    const common::ChapterPlayer player = run.StartUp();
    CottageGame game(run, context.machine, services.routines(), services.text(), player,
                     calendar_ ? calendar_() : context.machine.Today());
    game.Play();
  });
}

}  // namespace korindel::episode1
