/*
 * Checks the path of a key from its name or typed character to a KeyPress, a scan code paired with
 * a character, and the KeyQueue that holds such presses until they are taken. The queue tests
 * watch order, the limit of fifteen and the empty case. The two tables then pin down which scan
 * code and character each lookup gives.
 */
#include "machine/keyboard.h"

#include <gtest/gtest.h>

#include "machine/typed_keys.h"

namespace korindel::platform {
namespace {

// Gives a distinct key for each i from 0 to 25. The scan codes are only made up to differ:
// Letter(16) is 'q' with 46, while the real key in the table below has 16.
KeyPress Letter(int i) {
  return KeyPress{static_cast<std::uint8_t>(30 + i), static_cast<std::uint8_t>('a' + i)};
}

TEST(KeyQueue, GivesKeysBackFirstInFirstOut) {
  KeyQueue queue;
  EXPECT_TRUE(queue.empty());
  EXPECT_FALSE(queue.Pop().has_value());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(queue.Push(Letter(i)));
  EXPECT_EQ(queue.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(queue.Pop(), Letter(i));
  EXPECT_TRUE(queue.empty());
}

TEST(KeyQueue, HoldsFifteenKeysAndDropsWhatIsTypedIntoAFullBuffer) {
  KeyQueue queue;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(queue.Push(Letter(i)));
  // A full queue refuses the new key and overwrites none of the old ones, as the pops below
  // confirm.
  EXPECT_FALSE(queue.Push(Letter(20)));
  EXPECT_EQ(queue.size(), 15u);
  // Taking one makes room for one more, which comes out last.
  EXPECT_EQ(queue.Pop(), Letter(0));
  EXPECT_TRUE(queue.Push(Letter(21)));
  for (int i = 1; i < 15; ++i) EXPECT_EQ(queue.Pop(), Letter(i));
  EXPECT_EQ(queue.Pop(), Letter(21));
  EXPECT_FALSE(queue.Pop().has_value());
}

TEST(KeyQueue, KeepsOrderWhileWrappingRoundItsBuffer) {
  KeyQueue queue;
  int pushed = 0, popped = 0;
  // Each round adds two keys and takes one, so the 80 pushes run well past fifteen places. Both
  // counters run on across rounds, which makes popped % 26 the next letter due.
  for (int round = 0; round < 40; ++round) {
    ASSERT_TRUE(queue.Push(Letter(pushed++ % 26)));
    ASSERT_TRUE(queue.Push(Letter(pushed++ % 26)));
    EXPECT_EQ(queue.Pop(), Letter(popped++ % 26));
    // Draining here keeps the pushes from being refused: from empty, the eleventh round peaks at
    // 12 keys and ends with 11, which triggers the drain.
    if (queue.size() > 10) {
      while (!queue.empty()) EXPECT_EQ(queue.Pop(), Letter(popped++ % 26));
    }
  }
}

TEST(KeyQueue, ClearEmptiesIt) {
  KeyQueue queue;
  queue.Push(Letter(0));
  queue.Clear();
  EXPECT_TRUE(queue.empty());
  EXPECT_FALSE(queue.Pop().has_value());
}

TEST(KeyPress, CodeIsScanTimesTwoHundredFiftySixPlusCharacter) {
  // Up is 72 × 256 + 0 = 18432. A character of 0 marks a key as extended; Enter carries 13 and so
  // is not.
  EXPECT_EQ((KeyPress{scan::kUp, 0}).code(), 72 * 256);
  EXPECT_TRUE((KeyPress{scan::kUp, 0}).extended());
  EXPECT_EQ((KeyPress{scan::kEnter, 13}).code(), 28 * 256 + 13);
  EXPECT_FALSE((KeyPress{scan::kEnter, 13}).extended());
}

struct TypedCase {
  std::uint8_t character;
  KeyPress key;
};

class KeyForTypedCharacter : public ::testing::TestWithParam<TypedCase> {};

// Shift changes the character but not the scan code: '1' and '!' both carry 2. Character 3 carries
// 46, and 156, which has no key of its own, carries 0.
TEST_P(KeyForTypedCharacter, CarriesTheScanCodeOfItsKey) {
  EXPECT_EQ(KeyForCharacter(GetParam().character), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    UsKeyboard, KeyForTypedCharacter,
    ::testing::Values(
        TypedCase{'a', {30, 'a'}}, TypedCase{'A', {30, 'A'}}, TypedCase{'q', {16, 'q'}},
        TypedCase{'P', {25, 'P'}}, TypedCase{'z', {44, 'z'}}, TypedCase{'M', {50, 'M'}},
        TypedCase{'1', {2, '1'}}, TypedCase{'0', {11, '0'}}, TypedCase{'!', {2, '!'}},
        TypedCase{')', {11, ')'}}, TypedCase{'-', {12, '-'}}, TypedCase{'+', {13, '+'}},
        TypedCase{';', {39, ';'}}, TypedCase{'"', {40, '"'}}, TypedCase{'`', {41, '`'}},
        TypedCase{'\\', {43, '\\'}}, TypedCase{',', {51, ','}}, TypedCase{'?', {53, '?'}},
        TypedCase{' ', {57, ' '}}, TypedCase{13, {28, 13}}, TypedCase{27, {1, 27}},
        TypedCase{8, {14, 8}}, TypedCase{9, {15, 9}}, TypedCase{3, {46, 3}},  // Ctrl-C
        TypedCase{156, {0, 156}}));  // the pound sign, typed with Alt

struct NamedCase {
  const char* name;
  KeyPress key;
};

class KeyNamed : public ::testing::TestWithParam<NamedCase> {};

TEST_P(KeyNamed, IsTheKeyThePcGives) {
  const auto key = NamedKey(GetParam().name);
  // Ends the test when the name is unknown, since the next line reads the value.
  ASSERT_TRUE(key.has_value()) << GetParam().name;
  EXPECT_EQ(*key, GetParam().key);
}

// Names match in either letter case. Function keys count up from 59, so F5 is 59 + 4 = 63, and
// keys that type nothing have character 0.
INSTANTIATE_TEST_SUITE_P(Names, KeyNamed,
                         ::testing::Values(NamedCase{"Enter", {28, 13}}, NamedCase{"Esc", {1, 27}},
                                           NamedCase{"Space", {57, 32}},
                                           NamedCase{"Backspace", {14, 8}},
                                           NamedCase{"Tab", {15, 9}}, NamedCase{"Up", {72, 0}},
                                           NamedCase{"Down", {80, 0}}, NamedCase{"Left", {75, 0}},
                                           NamedCase{"Right", {77, 0}}, NamedCase{"Home", {71, 0}},
                                           NamedCase{"End", {79, 0}}, NamedCase{"PgUp", {73, 0}},
                                           NamedCase{"PgDn", {81, 0}}, NamedCase{"Ins", {82, 0}},
                                           NamedCase{"Del", {83, 0}}, NamedCase{"F1", {59, 0}},
                                           NamedCase{"F5", {63, 0}}, NamedCase{"F10", {68, 0}},
                                           NamedCase{"enter", {28, 13}},
                                           NamedCase{"PGDN", {81, 0}}));

TEST(KeyNamed, UnknownNamesAreNone) {
  // F keys run from 1 to 10 with no leading zero, and a bare letter is not a key name.
  for (const char* name : {"", "F0", "F11", "F01", "Fx", "Escape!", "a", "Ctrl"}) {
    EXPECT_FALSE(NamedKey(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace korindel::platform
