// Build-time tool: renders the 256 code page 437 glyphs of a pixel font
// (outlines on the pixel grid) into a C++ table of bitmap rows.
//
//   font_converter FONT.ttf HEIGHT NAME OUT.cpp
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "machine/code_page_437.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "font_converter: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return Fail("usage: font_converter FONT HEIGHT NAME OUT");
  const std::string font_path = argv[1];
  const int height = std::atoi(argv[2]);
  const std::string name = argv[3];
  const std::string out_path = argv[4];
  if (height <= 0 || height > 32) return Fail("bad glyph height");

  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return Fail("cannot start FreeType");
  FT_Face face = nullptr;
  if (FT_New_Face(library, font_path.c_str(), 0, &face) != 0) {
    return Fail("cannot open " + font_path + " (install the Debian font package)");
  }
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(height)) != 0) {
    return Fail("font has no size " + std::to_string(height));
  }
  const long ascender = face->size->metrics.ascender >> 6;

  std::vector<std::array<unsigned, 32>> rows(256);
  for (int code = 0; code < 256; ++code) {
    const char32_t unicode =
        korindel::platform::CodePage437ToUnicode(static_cast<std::uint8_t>(code));
    const FT_UInt index = FT_Get_Char_Index(face, unicode);
    rows[code].fill(0);
    if (index == 0) {
      if (code == 0 || code == 32 || code == 255) continue;  // blank by nature
      return Fail("no glyph for code " + std::to_string(code));
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_HINTING) !=
        0) {
      return Fail("cannot render code " + std::to_string(code));
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      const long row = ascender - slot->bitmap_top + static_cast<long>(y);
      if (row < 0 || row >= height) continue;
      for (unsigned x = 0; x < bitmap.width; ++x) {
        const long column = slot->bitmap_left + static_cast<long>(x);
        if (column < 0 || column >= 8) continue;
        const unsigned char byte = bitmap.buffer[y * static_cast<unsigned>(bitmap.pitch) + x / 8];
        if (byte & (0x80 >> (x % 8))) rows[code][row] |= 0x80u >> column;
      }
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  std::ofstream out(out_path);
  out << "// Generated at build time from " << font_path << "; do not edit.\n"
      << "#include \"machine/font.h\"\n\n"
      << "namespace korindel::platform {\n\n"
      << "const Font " << name << " = {" << height << ", {{\n";
  for (int code = 0; code < 256; ++code) {
    out << "    {";
    for (int y = 0; y < height; ++y) out << (y ? "," : "") << rows[code][y];
    out << "},\n";
  }
  out << "}}};\n\n}  // namespace korindel::platform\n";
  return out ? 0 : Fail("cannot write " + out_path);
}
