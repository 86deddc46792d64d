#include "episode4/chapter_four.h"

#include "common/exits.h"

namespace korindel::episode4 {

// Not written yet: the chapter stops the game at once.
void ChapterFour::Run(common::ProgramContext& context) {
  try {
    common::AbortExit(context.handoff);
  } catch (const common::PlainExit&) {
  }
}

}  // namespace korindel::episode4
