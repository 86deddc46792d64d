#pragma once

#include "machine/cell_rect.h"
#include "machine/video_memory.h"

namespace korindel::platform {

// The PC video service's scroll-up (function 6): the rectangle's rows move
// up by a number of lines and the freed rows become blanks in the
// attribute; 0 lines, or more than the rectangle holds, clears it all.
// Parts of the rectangle off the screen are cut away first.
void ScrollUp(VideoMemory& video, CellRect rect, int lines, int attribute);

}  // namespace korindel::platform
