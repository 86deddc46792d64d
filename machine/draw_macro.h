#pragma once

#include <string_view>

#include "machine/graphics.h"

namespace korindel::platform {

// Runs a string of the DRAW graphics macro language on the graphics screen:
// U D L R E F G H with or without counts, M (absolute, or relative with a
// sign), the B (blind) and N (no move) prefixes, C, S, A, P and ";"
// separators; blanks anywhere, even inside numbers. Pen, colour, scale and
// angle carry over to the next string. A character it cannot read ends the
// string there; so does a move that would take the pen past the 16-bit
// coordinates the PC keeps it in.
void Draw(Graphics& graphics, std::string_view macro);

}  // namespace korindel::platform
