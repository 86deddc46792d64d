/*
 * Runs chapter two inside a ChapterRun: StartUp supplies the player first, then a
 * LetterFromThePast is built on the shared services and played through once.
 */
#include "episode2/chapter_two.h"

#include "common/chapter_run.h"
#include "episode2/letter_from_the_past.h"

namespace korindel::episode2 {

void ChapterTwo::Run(common::ProgramContext& context) {
  common::ProgramServices services(context);
  common::ChapterRun run(services, kSettings);
  run.Run([&] {
    const common::ChapterPlayer player = run.StartUp();
    LetterFromThePast(run, context.machine, services.routines(), services.text(), player).Play();
  });
}

}  // namespace korindel::episode2
