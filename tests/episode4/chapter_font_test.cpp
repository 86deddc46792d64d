// The chapter's letters: every glyph ends where the next one starts.
#include "episode4/chapter_font.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/draw_macro.h"
#include "tests/support/test_machine.h"

namespace korindel::episode4 {
namespace {

TEST(ChapterFont, DefinesSeventyFourCharacters) {
  EXPECT_EQ(ChapterFont::DefinedCharacters(),
            " !\"#$&./0123456789<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // A character outside the set has an empty glyph and no advance, so it neither draws nor moves
  // the pen.
  EXPECT_EQ(ChapterFont::Glyph('%'), "");
  EXPECT_EQ(ChapterFont::Advance('%'), 0);
}

TEST(ChapterFont, EveryGlyphLeavesThePenAtTheTopOfTheNextCell) {
  testing::TestMachine test;
  platform::Graphics& graphics = test.machine.graphics();
  graphics.EnterMode();
  for (const char character : ChapterFont::DefinedCharacters()) {
    // The pen carries over from one glyph to the next, so each starts again from a known point.
    graphics.Pset({100, 50}, 0);
    // At scale 4 one DRAW unit is one pixel, and angle 0 leaves the moves unturned, so the pen's
    // travel can be compared with the advance directly.
    platform::Draw(graphics, "s4a0");
    platform::Draw(graphics, ChapterFont::Glyph(character));
    EXPECT_EQ(graphics.pen(), (platform::Point{100 + ChapterFont::Advance(character), 50}))
        << "'" << character << "'";
  }
}

TEST(ChapterFont, AdvancesFollowTheWidthOfTheLetter) {
  const std::pair<char, int> cases[] = {{' ', 12}, {'#', 12}, {'7', 12}, {'?', 12}, {'A', 12},
                                        {'K', 10}, {'!', 4},  {'.', 4},  {'i', 4},  {'l', 4},
                                        {'"', 6},  {'=', 7},  {'t', 7},  {'q', 9},  {'m', 8}};
  for (const auto& [character, advance] : cases) {
    EXPECT_EQ(ChapterFont::Advance(character), advance) << "'" << character << "'";
  }
}

TEST(ChapterFont, SmallLettersKeepTheirCommonStart) {
  // Both small letters open with br2bd4, a blank move past the margin and four rows down; the
  // capital N starts at the top. For 'o' the moves sum to 2+4-4+6 = 8 across and 4+4-4-4 = 0 down.
  EXPECT_EQ(ChapterFont::Glyph('o'), "br2bd4r4d4l4u4br6bu4");
  EXPECT_EQ(ChapterFont::Glyph('i'), "br2bd4bu2ubd3d4br2bu8");
  EXPECT_EQ(ChapterFont::Glyph('N'), "br2d8u8f8u8br2");
}

TEST(ChapterFont, TextIsDrawnInWhiteAtTheScaleInForce) {
  testing::TestMachine test;
  platform::Graphics& graphics = test.machine.graphics();
  graphics.EnterMode();
  graphics.Pset({10, 10}, 0);
  // Colour 1 differs from the colour expected at the end, so the check shows that DrawText sets
  // its own, while the half scale must survive.
  platform::Draw(graphics, "c1s2");
  ChapterFont::DrawText(graphics, "Kingston");
  // Half size: K, i, n, g, s, t, o, n advance 10+4+8+8+8+7+8+8 units of 4.
  EXPECT_EQ(graphics.pen(), (platform::Point{10 + 61 / 2, 10}));
  EXPECT_EQ(graphics.draw_state().colour, 3);
}

}  // namespace
}  // namespace korindel::episode4
