#pragma once

#include "common/program.h"

namespace korindel::driver {

// Asks the child, in the game's own yes/no box, whether to carry on the
// chapter left in the middle last time; the screen comes back afterwards.
bool AskToCarryOn(common::ProgramContext& context, int chapter);

// Says for a moment that the chapter starts from its beginning: as the
// child chose, or because where it was left could not be found again.
enum class StartAgainWhy { kChosen, kNotFoundAgain };
void SayChapterStartsAgain(common::ProgramContext& context, int chapter, StartAgainWhy why);

}  // namespace korindel::driver
