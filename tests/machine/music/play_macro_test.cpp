/*
 * Feeds PLAY strings to ParsePlay and compares the notes it returns, each with a frequency, a
 * sounding time and a silent time. Tempo, octave, length and mode are kept in a PlayState that the
 * caller passes in, so a fresh one gives the defaults and a reused one continues the previous
 * string. When a command cannot be read, the result holds the notes before it and the place where
 * reading stopped. The last test puts the game's own tunes through the same parser.
 */
#include "machine/music/play_macro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/tables/game_tables.h"

namespace korindel::platform {
namespace {

// A in octave 2, which is also note number 34. A fresh state starts in octave 4, two doublings
// higher, at 1760 Hz.
constexpr double kA2 = 440.0;

struct MacroCase {
  const char* name;
  const char* macro;
  // In order: frequency, sounding seconds, silent seconds. A rest has frequency 0 and its whole
  // time in the sounding part.
  std::vector<NoteEvent> notes;
};

// Length n at tempo t lasts 240 / t / n seconds, and each dot multiplies that by 1.5: at tempo 120
// a quarter with two dots is 0.5 × 1.5 × 1.5 = 1.125 s. The mode then divides the time: normal
// gives 0.5 × 7/8 = 0.4375 s of sound and 0.0625 s of silence.
class PlayMacroNotes : public ::testing::TestWithParam<MacroCase> {};

TEST_P(PlayMacroNotes, GivesTheseNotes) {
  PlayState state;
  const ParsedPlay parsed = ParsePlay(GetParam().macro, state);
  EXPECT_FALSE(parsed.stopped_at.has_value());
  // Must end the test on a mismatch, because the loop indexes both lists by the size of one.
  ASSERT_EQ(parsed.notes.size(), GetParam().notes.size());
  for (std::size_t i = 0; i < parsed.notes.size(); ++i) {
    SCOPED_TRACE(i);
    // The expected frequencies are written to three decimals, hence the wider tolerance than for
    // the times.
    EXPECT_NEAR(parsed.notes[i].frequency_hz, GetParam().notes[i].frequency_hz, 0.005);
    EXPECT_NEAR(parsed.notes[i].sounding_s, GetParam().notes[i].sounding_s, 1e-9);
    EXPECT_NEAR(parsed.notes[i].silent_s, GetParam().notes[i].silent_s, 1e-9);
  }
}

// At tempo 120 a quarter note lasts half a second.
INSTANTIATE_TEST_SUITE_P(
    Language, PlayMacroNotes,
    ::testing::Values(
        MacroCase{"NormalSoundsSevenEighths", "t120o2l4a", {{kA2, 0.4375, 0.0625}}},
        MacroCase{"LegatoSoundsAll", "o2mla", {{kA2, 0.5, 0.0}}},
        MacroCase{"StaccatoSoundsThreeQuarters", "o2msa", {{kA2, 0.375, 0.125}}},
        MacroCase{"StartsInOctaveFour", "a", {{4 * kA2, 0.4375, 0.0625}}},
        MacroCase{"EachDotHalfAsLongAgain", "o2mla.a..", {{kA2, 0.75, 0.0}, {kA2, 1.125, 0.0}}},
        MacroCase{"LengthAfterTheNote", "o2mla8c16", {{kA2, 0.25, 0.0}, {261.626, 0.125, 0.0}}},
        MacroCase{"LengthZeroIsTheCurrentOne", "o2mll8a0", {{kA2, 0.25, 0.0}}},
        MacroCase{"SharpsAndFlats",
                  "o2mla#a+b-",
                  {{466.164, 0.5, 0}, {466.164, 0.5, 0}, {466.164, 0.5, 0}}},
        MacroCase{"PauseIsSilenceWithNoSilentPart", "p4p8.", {{0.0, 0.5, 0.0}, {0.0, 0.375, 0.0}}},
        MacroCase{"PauseZeroPlaysNothing", "p0", {}},
        MacroCase{"TempoAndShortestLength", "t255l64p64", {{0.0, 240.0 / 255 / 64, 0.0}}},
        MacroCase{
            "NoteNumbers", "mln1n34n84", {{65.406, 0.5, 0}, {kA2, 0.5, 0}, {7902.133, 0.5, 0}}},
        MacroCase{"NoteNumberZeroIsARest", "l8n0.", {{0.0, 0.375, 0.0}}},
        MacroCase{
            "OctaveStepsStopAtTheEnds", "mlo0<c>>>>>>>>b", {{65.406, 0.5, 0}, {7902.133, 0.5, 0}}},
        MacroCase{"BlanksAndSemicolonsSkipped",
                  "o 2 m l ; a ;c #  8 .",
                  {{kA2, 0.5, 0}, {277.183, 0.375, 0}}},
        MacroCase{"UpperCaseToo", "O2MLA", {{kA2, 0.5, 0.0}}},
        MacroCase{"ModeCommandsPlayNothing", "mbmfmnmlms", {}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

struct BadCase {
  const char* name;
  const char* macro;
  std::size_t notes_before;
  // Counted from 0, blanks included. It is the start of the refused command, not of its bad
  // number: "ct99999" stops at the t, 1.
  std::size_t stopped_at;
};

class PlayMacroBadStrings : public ::testing::TestWithParam<BadCase> {};

// A note with a forbidden sign or length is dropped whole, so "c-" and "c65" give no notes. In
// "c##" and "c.8" a complete note comes first, and reading stops at the character after it, 2.
TEST_P(PlayMacroBadStrings, PlaysUpToTheBadCharacter) {
  PlayState state;
  const ParsedPlay parsed = ParsePlay(GetParam().macro, state);
  EXPECT_EQ(parsed.notes.size(), GetParam().notes_before);
  ASSERT_TRUE(parsed.stopped_at.has_value());
  EXPECT_EQ(*parsed.stopped_at, GetParam().stopped_at);
}

INSTANTIATE_TEST_SUITE_P(
    Language, PlayMacroBadStrings,
    ::testing::Values(BadCase{"UnknownLetter", "cdezfg", 3, 3}, BadCase{"CFlat", "c-", 0, 0},
                      BadCase{"FFlat", "cf-", 1, 1}, BadCase{"ESharp", "e#", 0, 0},
                      BadCase{"BSharp", "b+", 0, 0}, BadCase{"TwoSharps", "c##", 1, 2},
                      BadCase{"OctaveTooHigh", "o7c", 0, 0}, BadCase{"TempoTooLow", "t31c", 0, 0},
                      BadCase{"TempoTooHigh", "ct99999", 1, 1}, BadCase{"LengthZero", "l0c", 0, 0},
                      BadCase{"LengthTooShort", "c65", 0, 0}, BadCase{"PauseTooShort", "p65", 0, 0},
                      BadCase{"NoteNumberTooHigh", "n85", 0, 0},
                      BadCase{"CommandWithoutNumber", "ct", 1, 1},
                      BadCase{"NumberWithoutCommand", "4c", 0, 0},
                      BadCase{"NumberAfterTheDot", "c.8", 1, 2}, BadCase{"UnknownMode", "mx", 0, 0},
                      BadCase{"ModeCut", "cm", 1, 1}, BadCase{"NegativeOctave", "o-1", 0, 0}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// A note may last an hour at most; fuzzing found that 1800 dots made one
// of endless length (and a silent part that was not a number), which
// would have held the speaker for good.
TEST(PlayMacroDots, ANoteOfMoreThanAnHourEndsTheString) {
  struct DotCase {
    std::string macro;
    std::size_t notes_before;
    std::size_t stopped_at;
  };
  // At tempo 32 a whole note lasts 240 / 32 = 7.5 s. Sixteen dots make it about 4926 s, over the
  // hour, and the stop is at the note or pause itself rather than at a dot. The c ending the last
  // string is never reached.
  const DotCase cases[] = {
      {"cd" + std::string(1800, '.'), 1, 1},
      {"t32l1c" + std::string(16, '.'), 0, 5},
      {"t32 p1" + std::string(16, '.'), 0, 4},
      {"t32l1 n1" + std::string(16, '.') + "c", 0, 6},
  };
  for (const DotCase& test : cases) {
    PlayState state;
    const ParsedPlay parsed = ParsePlay(test.macro, state);
    EXPECT_EQ(parsed.notes.size(), test.notes_before) << test.macro;
    ASSERT_TRUE(parsed.stopped_at.has_value()) << test.macro;
    EXPECT_EQ(*parsed.stopped_at, test.stopped_at) << test.macro;
  }
  PlayState state;
  // One dot fewer gives about 3284 s, which still fits in the hour. Legato puts all of it in the
  // sounding part, so that can be compared with the full length.
  const ParsedPlay longest = ParsePlay("t32l1mlc" + std::string(15, '.'), state);
  ASSERT_EQ(longest.notes.size(), 1u);
  EXPECT_NEAR(longest.notes[0].sounding_s, 7.5 * std::pow(1.5, 15), 1e-6);
  EXPECT_FALSE(longest.stopped_at.has_value());
}

TEST(PlayMacroState, CarriesOverToTheNextString) {
  PlayState state;
  ParsePlay("t60o2l8msmb", state);
  // An eighth at tempo 60 lasts 240 / 60 / 8 = 0.5 s, and staccato sounds three quarters of it,
  // 0.375 s.
  const ParsedPlay next = ParsePlay("a", state);
  ASSERT_EQ(next.notes.size(), 1u);
  EXPECT_DOUBLE_EQ(next.notes[0].frequency_hz, kA2);
  EXPECT_DOUBLE_EQ(next.notes[0].sounding_s, 0.375);
  EXPECT_DOUBLE_EQ(next.notes[0].silent_s, 0.125);
  EXPECT_TRUE(state.background);
  ParsePlay("mf", state);
  EXPECT_FALSE(state.background);
}

TEST(PlayMacroState, KeepsWhatCameBeforeABadCharacter) {
  PlayState state;
  // The x ends the reading, so the o5 behind it must not replace octave 1.
  ParsePlay("t200o1l16x o5", state);
  EXPECT_EQ(state.tempo, 200);
  EXPECT_EQ(state.octave, 1);
  EXPECT_EQ(state.length, 16);
}

TEST(NoteFrequency, AIsFourHundredFortyInOctaveTwoAndOctavesDouble) {
  EXPECT_DOUBLE_EQ(NoteFrequencyHz(34), 440.0);
  // Stops twelve short of the highest number so that the upper note of each pair still exists.
  for (int n = 1; n + 12 <= kHighestNoteNumber; ++n) {
    EXPECT_NEAR(NoteFrequencyHz(n + 12), 2 * NoteFrequencyHz(n), 1e-9) << n;
  }
}

// Every PLAY string of the game, taken from its tables, is read to its end.
TEST(GameTunes, EveryStringIsReadToItsEnd) {
  int strings = 0;
  for (const tables::GameTable& table : tables::GameTables()) {
    if (table.kind != tables::GameTable::Kind::kTune) continue;
    // One state for each tune, shared by its strings in order, because a string may depend on
    // settings made by an earlier one.
    PlayState state;
    for (const std::string& macro : table.strings()) {
      EXPECT_FALSE(ParsePlay(macro, state).stopped_at.has_value()) << table.name << ": " << macro;
      ++strings;
    }
  }
  // Guards against an empty pass: with no tunes found, the loop above would check nothing and
  // still succeed.
  EXPECT_GT(strings, 100);
}

}  // namespace
}  // namespace korindel::platform
