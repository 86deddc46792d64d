/*
 * Runs chapter three by seeding chance, building the services and the chapter driver, and handing
 * the driver a body that plays London.
 */
#include "episode3/chapter_three.h"

#include <cstdint>

#include "common/chapter_run.h"
#include "episode3/london.h"

namespace korindel::episode3 {
void ChapterThree::Run(common::ProgramContext& context) {
  // Chance is seeded from the clock before anything else.
  context.machine.random().Seed(static_cast<std::uint64_t>(context.machine.precise_time() * 1000));
  common::ProgramServices services(context);
  common::ChapterRun run(services, kSettings);
  run.Run([&] {
    // StartUp supplies the player London needs; each call builds a new London, with nothing found
    // or spent.
    const common::ChapterPlayer player = run.StartUp();
    London(run, context.machine, services.toolkit(), services.routines(), services.text(),
           context.handoff, player)
        .Play();
  });
}

}  // namespace korindel::episode3
