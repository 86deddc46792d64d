#pragma once

#include <string_view>

#include "machine/video_memory.h"

namespace korindel::platform {

// Writes straight into the 80 x 25 cells from (row, column), 0-based, in
// one attribute: the cursor stays where it is, nothing scrolls, and a text
// that passes column 79 runs on at the start of the next row.
void FastText(VideoMemory& video, int row, int column, std::string_view text, int attribute);

// The same character count times from (row, column), running on like FastText.
void FillCells(VideoMemory& video, int row, int column, int count, char character, int attribute);

}  // namespace korindel::platform
