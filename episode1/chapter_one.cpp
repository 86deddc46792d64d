#include "episode1/chapter_one.h"

#include "common/exits.h"

namespace korindel::episode1 {

// Not written yet: the chapter stops the game at once.
void ChapterOne::Run(common::ProgramContext& context) {
  try {
    common::AbortExit(context.handoff);
  } catch (const common::PlainExit&) {
  }
}

}  // namespace korindel::episode1
