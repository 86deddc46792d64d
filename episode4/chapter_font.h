#pragma once

#include <array>
#include <string>
#include <string_view>

#include "machine/graphics.h"

namespace korindel::episode4 {

// The chapter's own letters: one DRAW string per character code, each
// starting at the top-left corner of its cell and leaving the pen at the
// top-left corner of the next. At scale 4 a capital is 8 units high.
class ChapterFont {
 public:
  static constexpr std::size_t kCodes = 128;

  // The glyph of a character, or an empty string for one the font lacks.
  static std::string Glyph(char character);
  // How far the pen moves across the cell, in units of scale 4; 0 when
  // the character has no glyph.
  static int Advance(char character);
  // The characters the font defines, in code order.
  static std::string_view DefinedCharacters();

  // From the current pen position, in colour 3 at the scale in force.
  static void DrawText(platform::Graphics& graphics, std::string_view text);
};

}  // namespace korindel::episode4
