#include "episode2/chapter_two.h"

#include "common/exits.h"

namespace korindel::episode2 {

// Not written yet: the chapter stops the game at once.
void ChapterTwo::Run(common::ProgramContext& context) {
  try {
    common::AbortExit(context.handoff);
  } catch (const common::PlainExit&) {
  }
}

}  // namespace korindel::episode2
