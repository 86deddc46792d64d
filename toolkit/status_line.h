#pragma once

#include <string_view>

#include "toolkit/toolkit_colours.h"

namespace korindel::platform {

class Machine;

inline constexpr int kStatusTextColumn = 4;     // 0-based: the fifth column
inline constexpr int kStatusPromptColumn = 63;  // the 64th
inline constexpr std::size_t kStatusTextMost = 50;

// A message on the bottom row: the row is saved and filled, the text (its
// first 50 characters) and a blinking "Press a key" are shown, a beep
// sounds, and after a key the row comes back. Gives scan × 256 + character.
int ShowStatusLine(Machine& machine, std::string_view text, const ToolkitColours& colours);

}  // namespace korindel::platform
