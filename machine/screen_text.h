#pragma once

#include <string>

#include "machine/video_memory.h"

namespace korindel::platform {

// What the player can read on the screen, row by row (0-based), as code
// page 437 bytes: the characters of the text modes, or in graphics mode
// the 40 cells of 8 × 8 pixels recognised against the 8x8 font (a cell
// that holds no glyph reads as a blank).
std::string ScreenRow(const VideoMemory& video, int row);

// The whole screen as UTF-8, 25 lines each ending in a newline.
std::string ScreenAsUtf8(const VideoMemory& video);

// Whether the text (code page 437 bytes) stands anywhere on one row.
bool ScreenShows(const VideoMemory& video, std::string_view text);

}  // namespace korindel::platform
