/*
 * Checks how a browser's key event becomes PC key presses, one table row to a test: the row's
 * event goes through KeysForBrowserKey, and the whole list that comes back must equal the row's.
 */
#include "frontends/web/browser_keys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace korindel::platform::web {
namespace {

struct KeyCase {
  const char* name;
  BrowserKey key;
  // Scan code, then character code: Ctrl+C is 46 and 3, the up arrow 72 and 0 as it types no
  // character. An empty list means the event must give no key press.
  std::vector<KeyPress> keys;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace;
// without it a failure would show the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class PageKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PageKey, TypesThePcKeys) {
  EXPECT_EQ(KeysForBrowserKey(GetParam().key), GetParam().keys);
}

// The lambda at the end turns a row's name into its test's suffix, as in
// Keys/PageKey.TypesThePcKeys/PadEnter, so names must be unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, PageKey,
    ::testing::Values(
        KeyCase{"Letter", {.key = "a"}, {{30, 'a'}}}, KeyCase{"Capital", {.key = "T"}, {{20, 'T'}}},
        KeyCase{"Digit", {.key = "9"}, {{10, '9'}}}, KeyCase{"Space", {.key = " "}, {{57, ' '}}},
        // A British keyboard's Shift+3, or the key pad's £: code page 437's 156.
        KeyCase{"Pound", {.key = "\xC2\xA3"}, {{0, 156}}},
        // AltGr comes as Ctrl and Alt together and types the layout's character.
        KeyCase{"AltGrCharacter", {.key = "@", .ctrl = true, .alt = true}, {{3, '@'}}},
        KeyCase{"Enter", {.key = "Enter"}, {{28, 13}}},
        KeyCase{"PadEnter", {.key = "Enter", .number_pad = true}, {{28, 13}}},
        KeyCase{"Escape", {.key = "Escape"}, {{1, 27}}},
        KeyCase{"Backspace", {.key = "Backspace"}, {{14, 8}}},
        KeyCase{"Up", {.key = "ArrowUp"}, {{72, 0}}},
        KeyCase{"Down", {.key = "ArrowDown"}, {{80, 0}}},
        KeyCase{"Left", {.key = "ArrowLeft"}, {{75, 0}}},
        KeyCase{"Right", {.key = "ArrowRight"}, {{77, 0}}}, KeyCase{"F1", {.key = "F1"}, {{59, 0}}},
        KeyCase{"F5", {.key = "F5"}, {{63, 0}}},
        KeyCase{"PageDown", {.key = "PageDown"}, {{81, 0}}},
        KeyCase{"CtrlC", {.key = "c", .ctrl = true}, {{46, 3}}},
        KeyCase{"F11StaysWithTheBrowser", {.key = "F11"}, {}},
        KeyCase{"ShiftAloneIsNoKey", {.key = "Shift"}, {}},
        KeyCase{"DeadKeyWaitsForItsLetter", {.key = "Dead"}, {}},
        KeyCase{"CommandKeysStayWithTheBrowser", {.key = "r", .meta = true}, {}},
        KeyCase{"NotOnThePc", {.key = "\xE2\x82\xAC"}, {}}),
    [](const ::testing::TestParamInfo<KeyCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace korindel::platform::web
