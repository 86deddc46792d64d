/*
 * Supplies a line-drawn typeface as short strings of pen moves and draws text with it. The glyph
 * table is indexed by character code at compile time, and Glyph, Advance and DrawText all look
 * characters up through it. Each glyph starts at the top left of its cell and ends at the same
 * height, its advance further right, so DrawText can run the macros one after another without
 * placing the pen between them.
 */
#include "episode4/chapter_font.h"

#include <string>

#include "machine/draw_macro.h"

namespace korindel::episode4 {
namespace {

// Several small letters start with the same move down to the x-height;
// they keep only their own part.
constexpr std::string_view kSmallLetterPrefix = "br2bd4";

// One character's strokes. The moves must add up to no change in height, or the rest of the line
// would climb or sink.
struct GlyphEntry {
  char character;
  // Has to equal the sum of the rightward moves less the leftward ones, prefix included. For 'q'
  // that is 2 from the prefix, then 4 + 1 - 1 - 4 + 7, making 9. Change the strokes and this
  // number together.
  int advance;
  std::string_view own_part;
  // Set only where the strokes begin at the point the prefix reaches. The own part must then climb
  // back the 4 units the prefix went down.
  bool small_letter_prefix = false;
};

constexpr std::array kGlyphs = {
    GlyphEntry{' ', 12, "br12"},
    GlyphEntry{'!', 4, "br2d5bd2d1bu8br2"},
    GlyphEntry{'"', 6, "br2d2br2bu2d2bu2br2"},
    GlyphEntry{'#', 12, "br4d8br4bu8d8bl6bu2r8bu4l8br10bu2"},
    GlyphEntry{'$', 12, "br2bd1r8l8d3r8d3l8br4bd1u8br6"},
    GlyphEntry{'&', 12, "br10bd8h6e2f2g6r4e4br2bu4"},
    GlyphEntry{'.', 4, "br2bd8u1bu7br2"},
    GlyphEntry{'/', 12, "br2bd8e8br2"},
    GlyphEntry{'0', 12, "br2r8d8l8u8bd8e8br2"},
    GlyphEntry{'1', 12, "br2br5d8r2l4r2u8l2br7"},
    GlyphEntry{'2', 12, "br2r8d4l8d4r8br2bu8"},
    GlyphEntry{'3', 12, "br2r8d4l8r8d4l8br10bu8"},
    GlyphEntry{'4', 12, "br2d4r4u2d6u4r4br2bu4"},
    GlyphEntry{'5', 12, "br10l8d4r8d4l8br10bu8"},
    GlyphEntry{'6', 12, "br10l8d8r8u4l8br10bu4"},
    GlyphEntry{'7', 12, "br2r8d8br2bu8"},
    GlyphEntry{'8', 12, "br2r8d8l8u8bd4r8br2bu4"},
    GlyphEntry{'9', 12, "br2r8d8l8br8bu4l8u4br10"},
    GlyphEntry{'<', 12, "br10g4f4br2bu8"},
    GlyphEntry{'=', 7, "br1bd3r5bd2l5br6bu5"},
    GlyphEntry{'>', 12, "br2f4g4br10bu8"},
    GlyphEntry{'?', 12, "br2r8d4l4d2bd1d1bu8br6"},
    GlyphEntry{'A', 12, "br2d8u8r8d4l8r8d4br2bu8"},
    GlyphEntry{'B', 12, "br2d8r7e1u2h1l7r7e1u2h1l7br10"},
    GlyphEntry{'C', 12, "br2r8l8d8r8br2bu8"},
    GlyphEntry{'D', 12, "br2d8r6e2u4h2l6br10"},
    GlyphEntry{'E', 12, "br2r8l8d4r6l6d4r8br2bu8"},
    GlyphEntry{'F', 12, "br2r8l8d4r6l6d4br10bu8"},
    GlyphEntry{'G', 12, "br2r8l8d8r8u4l4br6bu4"},
    GlyphEntry{'H', 12, "br2d8u4r8d4u8br2"},
    GlyphEntry{'I', 12, "br2r8l4d8l4r8br2bu8"},
    GlyphEntry{'J', 12, "br2r8l4d8l4u2br10bu6"},
    GlyphEntry{'K', 10, "br2d8u4e4g4f4h4bu4br8"},
    GlyphEntry{'L', 12, "br2d8r8br2bu8"},
    GlyphEntry{'M', 12, "br2d8u8f4e4d8br2bu8"},
    GlyphEntry{'N', 12, "br2d8u8f8u8br2"},
    GlyphEntry{'O', 12, "br2r8d8l8u8br10"},
    GlyphEntry{'P', 12, "br2r8d4l8d4u8br10"},
    GlyphEntry{'Q', 12, "br2r8d8l8u8bf4f4br2bu8"},
    GlyphEntry{'R', 12, "br2d8u8r8d4l8br4f4br2bu8"},
    GlyphEntry{'S', 12, "br2r8l8d4r8d4l8br10bu8"},
    GlyphEntry{'T', 12, "br2r8l4d8br6bu8"},
    GlyphEntry{'U', 12, "br2d8r8u8br2"},
    GlyphEntry{'V', 12, "br2d4f4e4u4br2"},
    GlyphEntry{'W', 12, "br2d8e4f4u8br2"},
    GlyphEntry{'X', 12, "br2f8bl8e8br2"},
    GlyphEntry{'Y', 12, "br2f4e4g4d4br6bu8"},
    GlyphEntry{'Z', 12, "br2r8g8r8br2bu8"},
    GlyphEntry{'a', 8, "br2bd4r4d2l4d2r4u2br2bu6"},
    GlyphEntry{'b', 8, "br2d8r4u4l4br6bu4"},
    GlyphEntry{'c', 8, "br2bd4r4l4d4r4br2bu8"},
    GlyphEntry{'d', 8, "br6d8l4u4r4br2bu4"},
    GlyphEntry{'e', 8, "br2bd4r4d2l4u2d4r4br2bu8"},
    GlyphEntry{'f', 8, "br4r2d2u2l2d4r2l4r2d4br4bu8"},
    GlyphEntry{'g', 8, "br2bd4d4r4u4l4r4d8l4u2d2r4bu12br2"},
    GlyphEntry{'h', 8, "br2d8u4r4d4br2bu8"},
    GlyphEntry{'i', 4, "bu2ubd3d4br2bu8", true},
    GlyphEntry{'j', 8, "br6bd2u1bd3d8l4u2br6bu10"},
    GlyphEntry{'k', 8, "br2d8bu2r2e2bg2f2br2bu8"},
    GlyphEntry{'l', 4, "br2d8br2bu8"},
    GlyphEntry{'m', 8, "d4u4r2d4u4r2d4br2bu8", true},
    GlyphEntry{'n', 8, "d4u4r4d4br2bu8", true},
    GlyphEntry{'o', 8, "r4d4l4u4br6bu4", true},
    GlyphEntry{'p', 8, "d8u8r4d4l4br6bu8", true},
    GlyphEntry{'q', 9, "r4d8r1l1u4l4u4br7bu4", true},
    GlyphEntry{'r', 8, "d4u2e2r2br2bu4", true},
    GlyphEntry{'s', 8, "r4l4d2r4d2l4br6bu8", true},
    GlyphEntry{'t', 7, "br2d4r3l3d4r3br2bu8"},
    GlyphEntry{'u', 8, "d4r4u4br2bu4", true},
    GlyphEntry{'v', 8, "br2bd4d2f2e2u2br2bu4"},
    GlyphEntry{'w', 8, "br2bd4d4e2f2u4br2bu4"},
    GlyphEntry{'x', 8, "f4bl4e4br2bu4", true},
    GlyphEntry{'y', 8, "d4r4u4d8l4u2d2r4br2bu12", true},
    GlyphEntry{'z', 8, "r4g4r4br2bu8", true},
};
// Catches a row lost or added by accident; the number must be raised along with the table.
static_assert(kGlyphs.size() == 74);

// The glyph table indexed by character code.
constexpr std::array<const GlyphEntry*, ChapterFont::kCodes> IndexByCode() {
  // Starts with all pointers null, which is how a code without a glyph is told apart later.
  std::array<const GlyphEntry*, ChapterFont::kCodes> index{};
  for (const GlyphEntry& entry : kGlyphs) {
    // Points into kGlyphs, which lives as long as the program. If a character were listed twice,
    // the later row would win.
    index[static_cast<std::size_t>(entry.character)] = &entry;
  }
  return index;
}
constexpr auto kGlyphByCode = IndexByCode();

// Copies the characters side by side, because a string_view needs them adjacent and in the table
// they are separated by the other fields.
constexpr std::array<char, kGlyphs.size()> DefinedInOrder() {
  std::array<char, kGlyphs.size()> characters{};
  for (std::size_t i = 0; i < kGlyphs.size(); ++i) characters[i] = kGlyphs[i].character;
  return characters;
}
constexpr auto kDefined = DefinedInOrder();

const GlyphEntry* Entry(char character) {
  // Made unsigned first, since char may be signed and a code above 127 would otherwise become a
  // negative index.
  const auto code = static_cast<unsigned char>(character);
  return code < ChapterFont::kCodes ? kGlyphByCode[code] : nullptr;
}

}  // namespace

std::string ChapterFont::Glyph(char character) {
  const GlyphEntry* entry = Entry(character);
  if (!entry) return {};
  // For 'o' this joins "br2bd4" and "r4d4l4u4br6bu4", while 'a' has no prefix and starts empty.
  std::string macro(entry->small_letter_prefix ? kSmallLetterPrefix : std::string_view{});
  macro += entry->own_part;
  return macro;
}

int ChapterFont::Advance(char character) {
  const GlyphEntry* entry = Entry(character);
  // An undefined character has no width, matching its empty macro, so measured and drawn text stay
  // in step.
  return entry ? entry->advance : 0;
}

std::string_view ChapterFont::DefinedCharacters() {
  return {kDefined.data(), kDefined.size()};
}

// Colour 3 is set once, ahead of the loop. The glyphs use relative moves only, so the text begins
// wherever the pen stands, and a character without a glyph leaves no gap.
void ChapterFont::DrawText(platform::Graphics& graphics, std::string_view text) {
  platform::Draw(graphics, "c3");
  for (const char character : text) platform::Draw(graphics, Glyph(character));
}

}  // namespace korindel::episode4
