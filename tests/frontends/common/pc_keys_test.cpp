/*
 * Checks how typed text and control letters become PC key presses, each a scan code with a
 * character. A table of UTF-8 texts runs through one parameterised test, which compares the whole
 * list of presses, order included. The control letters have a test of their own, as they go
 * through another function.
 */
#include "frontends/common/pc_keys.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korindel::platform {
namespace {

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& test) {
  return test.param.name;
}

struct TextCase {
  const char* name;
  const char* utf8;
  std::vector<KeyPress> keys;
};
// GoogleTest finds this by its name and prints the case's name in a failure, not the raw bytes of
// the struct.
void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

class TypedText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TypedText, GivesCodePage437Characters) {
  EXPECT_EQ(KeysForText(GetParam().utf8), GetParam().keys);
}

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

TEST(ControlLetter, TypesTheControlCodeOfEitherCase) {
  // C is the third letter, so its code is 3; the scan code stays that of the plain key.
  EXPECT_EQ(KeyForControlLetter('c'), (KeyPress{46, 3}));
  EXPECT_EQ(KeyForControlLetter('Z'), (KeyPress{44, 26}));
  EXPECT_EQ(KeyForControlLetter('1'), std::nullopt);
}

}  // namespace
}  // namespace korindel::platform
