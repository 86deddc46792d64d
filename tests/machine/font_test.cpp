#include "machine/font.h"

#include <gtest/gtest.h>

#include <map>

namespace korindel::platform {
namespace {

bool Blank(const Font& font, int code) {
  for (int y = 0; y < font.height; ++y) {
    if (font.rows[static_cast<std::size_t>(code)][static_cast<std::size_t>(y)]) return false;
  }
  return true;
}

// The three blank codes (NUL, space, no-break space) are blank; every other
// glyph is there and none is an accidental copy of another.
void ExpectAllGlyphsDistinct(const Font& font) {
  std::map<std::array<std::uint8_t, 16>, int> seen;
  for (int code = 0; code < 256; ++code) {
    const bool blank_code = code == 0 || code == 32 || code == 255;
    EXPECT_EQ(Blank(font, code), blank_code) << "code " << code;
    if (blank_code) continue;
    const auto [it, fresh] = seen.emplace(font.rows[static_cast<std::size_t>(code)], code);
    EXPECT_TRUE(fresh) << "code " << code << " looks like code " << it->second;
  }
}

TEST(Font, EightByEightHasAll256Glyphs) {
  EXPECT_EQ(kFont8x8.height, 8);
  ExpectAllGlyphsDistinct(kFont8x8);
}

TEST(Font, EightBySixteenHasAll256Glyphs) {
  EXPECT_EQ(kFont8x16.height, 16);
  ExpectAllGlyphsDistinct(kFont8x16);
}

TEST(Font, GlyphsSitOnTheCellGrid) {
  // 'A' of the PC's 8x8 font, and the single and double box corners.
  const std::array<std::uint8_t, 16> a = {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00};
  EXPECT_EQ(kFont8x8.rows['A'], a);
  EXPECT_NE(kFont8x8.rows[218], kFont8x8.rows[201]);
  EXPECT_EQ(kFont8x8.rows[219][0], 0xFF);  // the full block fills the cell
  EXPECT_EQ(kFont8x8.rows[219][7], 0xFF);
  EXPECT_EQ(kFont8x16.rows[219][15], 0xFF);
}

}  // namespace
}  // namespace korindel::platform
