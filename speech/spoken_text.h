#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korindel::platform {

// A whole number in English words, as a child hears it read:
// 12000 is "twelve thousand", -45 is "minus forty-five".
std::string NumberInWords(int number);

// One row of the screen (code page 437) as the texts a reader would say:
// frames, shadows, blocks, underscores and lone arrows are left out, and
// the row falls apart where a frame or a wide gap separates two windows.
// Pieces without a letter or digit are dropped.
std::vector<std::string> ReadablePieces(std::string_view row);

// A row as a reader sees its letters: every drawing character a blank.
std::string ShownText(std::string_view row);

// A menu entry without the number it is listed under: "15. No.10 Downing
// Street" is "No.10 Downing Street". Other pieces come back as they are.
std::string WithoutListNumber(std::string_view piece);

// A piece of the screen rewritten for the ear (UTF-8 out): money as
// "twelve thousand pounds", "E=Examine" as "E, Examine", "<RETURN>" as
// "Return", "(Y/N)" as "Y or N", the game's abbreviations in full, and a
// gap inside a line as a pause.
std::string ForTheEar(std::string_view piece);

}  // namespace korindel::platform
