/*
 * Pairs each dispatch code with a lambda that makes its program, so this function itself
 * constructs nothing but the registry.
 */
#include "driver/game_programs.h"

#include "ending/end_of_the_game.h"
#include "episode1/chapter_one.h"
#include "episode2/chapter_two.h"
#include "episode3/chapter_three.h"
#include "episode4/chapter_four.h"
#include "launcher/launcher.h"

namespace korindel::driver {

ProgramRegistry GamePrograms() {
  ProgramRegistry registry;
  registry.Add(common::kDispatchLauncher, [] { return std::make_unique<launcher::Launcher>(); });
  // Every call of a lambda gives a new object, sharing no members with an earlier one. A further
  // program needs a code no other line uses and its own Add here.
  registry.Add(common::DispatchCodeOfChapter(1),
               [] { return std::make_unique<episode1::ChapterOne>(); });
  registry.Add(common::DispatchCodeOfChapter(2),
               [] { return std::make_unique<episode2::ChapterTwo>(); });
  registry.Add(common::DispatchCodeOfChapter(3),
               [] { return std::make_unique<episode3::ChapterThree>(); });
  registry.Add(common::DispatchCodeOfChapter(4),
               [] { return std::make_unique<episode4::ChapterFour>(); });
  registry.Add(ending::EndOfTheGame::kDispatchCode,
               [] { return std::make_unique<ending::EndOfTheGame>(); });
  return registry;
}

}  // namespace korindel::driver
