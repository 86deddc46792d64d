/*
 * Holds KeyForKeyDown to a table of SDL key-downs and the PC keys they must give. One
 * parameterised test runs once per row: the row's keycode and modifiers go in, and the answer must
 * equal the row's KeyPress, or be empty where the key-down itself gives no key. The rows share no
 * state, so a new case is just another row.
 */
#include "frontends/sdl/key_translation.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korindel::platform::sdl {
namespace {

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& test) {
  // GoogleTest builds the test's name from this, so row names must be unique and made of letters
  // and digits only, with no spaces.
  return test.param.name;
}

struct KeyDownCase {
  const char* name;
  SDL_Keycode keycode;
  Uint16 modifiers;
  // nullopt is an expected answer in its own right: the key-down must give no KeyPress, not even
  // one with zero codes.
  std::optional<KeyPress> key;
};
// GoogleTest finds this by argument lookup; without it a failing row would be printed as raw
// bytes.
void PrintTo(const KeyDownCase& c, std::ostream* out) {
  *out << c.name;
}

class KeyDown : public ::testing::TestWithParam<KeyDownCase> {};

TEST_P(KeyDown, GivesThePcKey) {
  EXPECT_EQ(KeyForKeyDown(GetParam().keycode, GetParam().modifiers), GetParam().key);
}

constexpr Uint16 kNone = KMOD_NONE;
constexpr Uint16 kNumLock = KMOD_NUM;

// Pad keys come in pairs to pin down Num Lock: SDLK_KP_8 gives {72, 0} without it, the same as the
// Up arrow, and nullopt with it. Ctrl changes a letter the other way: plain a gives nullopt, while
// Ctrl+C gives {46, 3}.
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

}  // namespace
}  // namespace korindel::platform::sdl
