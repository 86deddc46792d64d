/*
 * Checks how SDL input becomes PC key presses, each a scan code and a character code. The input
 * comes by two routes: KeyForKeyDown handles keys that type no text, such as arrows, Enter and
 * Ctrl with a letter, and KeysForText handles typed text. A press must count on one route only, so
 * KeyForKeyDown gives nothing for a plain letter and KeysForText drops a tab.
 */
#include "platform/sdl/key_translation.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korindel::platform::sdl {
namespace {

// Names the cases in the test report and serves any case type with a name. GoogleTest wants these
// names unique within a suite and without spaces.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& test) {
  return test.param.name;
}

struct KeyDownCase {
  const char* name;
  SDL_Keycode keycode;
  Uint16 modifiers;
  // Empty where the key down gives no key press: the key types text, is a shift by itself or is
  // not on the PC's keyboard.
  std::optional<KeyPress> key;
};
// GoogleTest finds this by the argument's type and prints the name in place of the struct's bytes.
void PrintTo(const KeyDownCase& c, std::ostream* out) {
  *out << c.name;
}

class KeyDown : public ::testing::TestWithParam<KeyDownCase> {};

TEST_P(KeyDown, GivesThePcKey) {
  EXPECT_EQ(KeyForKeyDown(GetParam().keycode, GetParam().modifiers), GetParam().key);
}

constexpr Uint16 kNone = KMOD_NONE;
constexpr Uint16 kNumLock = KMOD_NUM;

// The number pad depends on Num Lock: without it the 8 is Up, with it the 8 is left to the text
// route. Arrows and function keys have character code 0, so only the scan code tells them apart.
// Ctrl with C gives 3, the place of C in the alphabet.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDown,
    ::testing::Values(
        KeyDownCase{"Up", SDLK_UP, kNone, KeyPress{72, 0}},
        KeyDownCase{"Down", SDLK_DOWN, kNone, KeyPress{80, 0}},
        KeyDownCase{"Left", SDLK_LEFT, kNone, KeyPress{75, 0}},
        KeyDownCase{"Right", SDLK_RIGHT, kNone, KeyPress{77, 0}},
        KeyDownCase{"F1", SDLK_F1, kNone, KeyPress{59, 0}},
        KeyDownCase{"F5", SDLK_F5, kNone, KeyPress{63, 0}},
        KeyDownCase{"F10", SDLK_F10, kNone, KeyPress{68, 0}},
        KeyDownCase{"F11IsNotOnThePc", SDLK_F11, kNone, std::nullopt},
        KeyDownCase{"Home", SDLK_HOME, kNone, KeyPress{71, 0}},
        KeyDownCase{"End", SDLK_END, kNone, KeyPress{79, 0}},
        KeyDownCase{"PageUp", SDLK_PAGEUP, kNone, KeyPress{73, 0}},
        KeyDownCase{"PageDown", SDLK_PAGEDOWN, kNone, KeyPress{81, 0}},
        KeyDownCase{"Insert", SDLK_INSERT, kNone, KeyPress{82, 0}},
        KeyDownCase{"Delete", SDLK_DELETE, kNone, KeyPress{83, 0}},
        KeyDownCase{"Enter", SDLK_RETURN, kNone, KeyPress{28, 13}},
        KeyDownCase{"PadEnter", SDLK_KP_ENTER, kNumLock, KeyPress{28, 13}},
        KeyDownCase{"Escape", SDLK_ESCAPE, kNone, KeyPress{1, 27}},
        KeyDownCase{"Backspace", SDLK_BACKSPACE, kNone, KeyPress{14, 8}},
        KeyDownCase{"Tab", SDLK_TAB, kNone, KeyPress{15, 9}},
        KeyDownCase{"ShiftedArrowIsStillAnArrow", SDLK_UP, KMOD_LSHIFT, KeyPress{72, 0}},
        KeyDownCase{"PadEightWithoutNumLockIsUp", SDLK_KP_8, kNone, KeyPress{72, 0}},
        KeyDownCase{"PadZeroWithoutNumLockIsInsert", SDLK_KP_0, kNone, KeyPress{82, 0}},
        KeyDownCase{"PadPointWithoutNumLockIsDelete", SDLK_KP_PERIOD, kNone, KeyPress{83, 0}},
        KeyDownCase{"PadEightWithNumLockTypesText", SDLK_KP_8, kNumLock, std::nullopt},
        KeyDownCase{"CtrlCIsCodeThree", SDLK_c, KMOD_LCTRL, KeyPress{46, 3}},
        KeyDownCase{"LetterTypesText", SDLK_a, kNone, std::nullopt},
        KeyDownCase{"SpaceTypesText", SDLK_SPACE, kNone, std::nullopt},
        KeyDownCase{"ShiftAloneIsNoKey", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt}),
    CaseName<KeyDownCase>);

struct TextCase {
  const char* name;
  const char* utf8;
  // In typing order; empty when nothing in the text becomes a key.
  std::vector<KeyPress> keys;
};
void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

class TypedText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TypedText, GivesCodePage437Characters) {
  EXPECT_EQ(KeysForText(GetParam().utf8), GetParam().keys);
}

// The pound sign, bytes C2 A3, is character 156 and has scan code 0, as has the accented e. E2 82
// AC is the euro sign, which code page 437 lacks, and a lone C3 is only the first half of a
// two-byte character.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedText,
    ::testing::Values(TextCase{"Letter", "a", {{30, 'a'}}}, TextCase{"Capital", "L", {{38, 'L'}}},
                      TextCase{"Digit", "7", {{8, '7'}}}, TextCase{"Space", " ", {{57, ' '}}},
                      TextCase{"Shifted", "?", {{53, '?'}}},
                      // A German keyboard's z lies where the US y is; the game sees the letter.
                      TextCase{"LayoutDecidesTheLetter", "z", {{44, 'z'}}},
                      TextCase{"Pound", "\xC2\xA3", {{0, 156}}},
                      TextCase{"AccentedLetter", "\xC3\xA9", {{0, 130}}},
                      TextCase{"SeveralAtOnce", "Lu", {{38, 'L'}, {22, 'u'}}},
                      TextCase{"NotOnThePcIsDropped", "\xE2\x82\xAC", {}},
                      TextCase{"BrokenUtf8IsDropped", "\xC3", {}},
                      TextCase{"ControlCodeIsDropped", "\t", {}}),
    CaseName<TextCase>);

}  // namespace
}  // namespace korindel::platform::sdl
