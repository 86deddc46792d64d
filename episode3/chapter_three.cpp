#include "episode3/chapter_three.h"

#include "common/exits.h"

namespace korindel::episode3 {

// Not written yet: the chapter stops the game at once.
void ChapterThree::Run(common::ProgramContext& context) {
  try {
    common::AbortExit(context.handoff);
  } catch (const common::PlainExit&) {
  }
}

}  // namespace korindel::episode3
