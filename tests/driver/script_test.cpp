/*
 * Feeds short scripts to ParseScript and compares the steps, or the error messages, that come
 * back. A ParsedScript holds steps, each with its line number and a variant opened by step type,
 * next to a list of errors. OnlyStep serves the tests whose script is a single command. Two
 * parameterised suites cover refusals: BadLine holds one faulty line, PlacedLines a whole script
 * with a step that does not fit a recording. The last test turns clock readings into text and
 * back.
 */
#include "driver/script.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korindel::driver {
namespace {

using platform::KeyPress;

// The reference points into the script passed in. Callers often pass a temporary, which lives only
// until the end of the full expression, so they must compare or copy the result in that same
// statement. A failed expectation does not stop the test; at(0) then throws if there are no steps.
const Step& OnlyStep(const ParsedScript& script) {
  EXPECT_TRUE(script.ok()) << (script.errors.empty() ? "" : script.errors[0]);
  EXPECT_EQ(script.steps.size(), 1u);
  return script.steps.at(0).step;
}

TEST(ScriptParse, ReadsEveryCommand) {
  const ParsedScript script = ParseScript(
      "# a whole session\n"
      "\n"
      "wait \"Name?\"\n"
      "wait \"Age\" 30\n"
      "sleep 2.5\n"
      "type \"Bo\"\n"
      "key Enter\n"
      "key F3 2\n"
      "pace 0.25\n"
      "expect \"Hello\"\n"
      "screen one.txt\n"
      "shot one.png\n"
      "pixels one.pix\n"
      "handoff\n"
      "seed 4211\n"
      "close\n"
      "   end   \n");
  ASSERT_TRUE(script.ok()) << script.errors[0];
  ASSERT_EQ(script.steps.size(), 15u);
  EXPECT_EQ(script.steps[0].line, 3);
  EXPECT_EQ(script.steps[0].source, "wait \"Name?\"");
  EXPECT_EQ(std::get<WaitStep>(script.steps[0].step).text, "Name?");
  EXPECT_EQ(std::get<WaitStep>(script.steps[0].step).limit_s, 600.0);
  EXPECT_EQ(std::get<WaitStep>(script.steps[1].step).limit_s, 30.0);
  EXPECT_EQ(std::get<SleepStep>(script.steps[2].step).duration_s, 2.5);
  // The capital B keeps the scan code of its key, 48; only the character shows the case.
  EXPECT_EQ(std::get<PressStep>(script.steps[3].step).keys,
            (std::vector<KeyPress>{{48, 'B'}, {24, 'o'}}));
  EXPECT_EQ(std::get<PressStep>(script.steps[4].step).keys, (std::vector<KeyPress>{{28, 13}}));
  // The count is unfolded into repeated presses. A function key carries character 0, so its scan
  // code alone identifies it.
  EXPECT_EQ(std::get<PressStep>(script.steps[5].step).keys,
            (std::vector<KeyPress>{{61, 0}, {61, 0}}));
  EXPECT_EQ(std::get<PaceStep>(script.steps[6].step).pace_s, 0.25);
  EXPECT_EQ(std::get<ExpectStep>(script.steps[7].step).text, "Hello");
  EXPECT_EQ(std::get<DumpStep>(script.steps[8].step).kind, DumpKind::kScreenText);
  EXPECT_EQ(std::get<DumpStep>(script.steps[9].step).kind, DumpKind::kShot);
  EXPECT_EQ(std::get<DumpStep>(script.steps[10].step).kind, DumpKind::kPixels);
  EXPECT_EQ(std::get<DumpStep>(script.steps[10].step).name, "one.pix");
  EXPECT_TRUE(std::holds_alternative<HandoffStep>(script.steps[11].step));
  EXPECT_EQ(std::get<SeedStep>(script.steps[12].step).seed, 4211u);
  EXPECT_TRUE(std::holds_alternative<CloseStep>(script.steps[13].step));
  EXPECT_TRUE(std::holds_alternative<EndStep>(script.steps[14].step));
  EXPECT_EQ(script.steps[14].line, 17);
}

TEST(ScriptParse, AShotMayGiveTheSizeToShowThePictureAt) {
  const ParsedScript script = ParseScript("shot big.png 1280x960\nshot small.png\n");
  ASSERT_TRUE(script.ok()) << script.errors[0];
  const auto& big = std::get<DumpStep>(script.steps[0].step);
  EXPECT_EQ(big.name, "big.png");
  EXPECT_EQ(big.width, 1280);
  EXPECT_EQ(big.height, 960);
  EXPECT_EQ(std::get<DumpStep>(script.steps[1].step).width, 0);  // as the PC drew it
}

TEST(ScriptParse, KeysTypedAheadAreTextThenKeyNames) {
  const ParsedScript script = ParseScript("ahead \"n\" Enter\n");
  ASSERT_TRUE(script.ok()) << script.errors[0];
  // The command yields the same PressStep as type and key, told apart by its ahead flag.
  const auto& ahead = std::get<PressStep>(script.steps[0].step);
  EXPECT_TRUE(ahead.ahead);
  EXPECT_EQ(ahead.keys, (std::vector<KeyPress>{{49, 'n'}, {28, 13}}));
}

TEST(ScriptParse, TextsAreUtf8OnTheScriptAndCodePage437OnTheMachine) {
  // The expected literal is split because a hex escape takes in every hex digit that follows:
  // unsplit, the digits of 12000 would become part of the escape.
  EXPECT_EQ(std::get<WaitStep>(OnlyStep(ParseScript("wait \"£12000\""))).text,
            "\x9c"
            "12000");
  EXPECT_EQ(std::get<ExpectStep>(OnlyStep(ParseScript("expect \"╔═☺\""))).text, "\xC9\xCD\x01");
  // The keys are copied before the temporary script dies. The pound sign gets scan code 0 with
  // character 156, the 0x9C above, while ? has a key of its own, 53.
  const auto keys = std::get<PressStep>(OnlyStep(ParseScript("type \"£?\""))).keys;
  EXPECT_EQ(keys, (std::vector<KeyPress>{{0, 156}, {53, '?'}}));
}

TEST(ScriptParse, QuotesAndBackslashesInsideATextAreEscaped) {
  EXPECT_EQ(std::get<ExpectStep>(OnlyStep(ParseScript(R"(expect "say \"hi\" \\ ok")"))).text,
            R"(say "hi" \ ok)");
}

TEST(ScriptParse, AKeyIsANameOrOneCharacter) {
  EXPECT_EQ(std::get<PressStep>(OnlyStep(ParseScript("key y"))).keys,
            (std::vector<KeyPress>{{21, 'y'}}));
  // Quotes let a space be given as the key, since bare blanks only separate words.
  EXPECT_EQ(std::get<PressStep>(OnlyStep(ParseScript("key \" \" 3"))).keys,
            (std::vector<KeyPress>(3, {57, ' '})));
  // After a command, # is an argument and does not start a comment.
  EXPECT_EQ(std::get<PressStep>(OnlyStep(ParseScript("key #"))).keys,
            (std::vector<KeyPress>{{4, '#'}}));
  EXPECT_EQ(std::get<PressStep>(OnlyStep(ParseScript("key pgup"))).keys,
            (std::vector<KeyPress>{{73, 0}}));
}

// The carriage return must not stick to the last word, where it would turn the 1 of sleep into
// something other than a number.
TEST(ScriptParse, WindowsLineEndsAndTabsAreFine) {
  const ParsedScript script = ParseScript("wait\t\"A\"\r\n\tsleep 1\r\n");
  ASSERT_TRUE(script.ok());
  EXPECT_EQ(script.steps.size(), 2u);
  EXPECT_EQ(script.steps[1].line, 2);
}

// One refused line and its error without the line prefix, which the test adds.
struct BadLine {
  const char* line;
  const char* message;
};

class ScriptParseErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParseErrors, NameTheLineAndWhatIsWrong) {
  const ParsedScript script = ParseScript(std::string("# first\nsleep 1\n") + GetParam().line);
  ASSERT_EQ(script.errors.size(), 1u);
  EXPECT_EQ(script.errors[0], std::string("line 3: ") + GetParam().message);
}

// Several cases sit just past a limit: 10001 presses, a height of 4097, 86400.5 seconds, and
// 18446744073709551616, one more than 64 bits hold. 1e999 overflows a double and so is no number
// at all, whereas 1e308 fits and is refused for its length.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParseErrors,
    ::testing::Values(
        BadLine{"jump 3", "unknown command 'jump'"},
        BadLine{"wait Name", "wait needs a text in double quotes"},
        BadLine{"wait \"Name", "a text in double quotes is not closed"},
        BadLine{"wait \"A\" soon", "'soon' is not a number of seconds"},
        BadLine{"wait \"A\" -1", "'-1' is not a number of seconds"},
        BadLine{"wait \"A\" 1 2", "expected: wait \"TEXT\" [SECONDS]"},
        BadLine{"wait", "expected: wait \"TEXT\" [SECONDS]"},
        BadLine{"sleep", "expected: sleep SECONDS"},
        BadLine{"sleep 1e999", "'1e999' is not a number of seconds"},
        BadLine{"sleep nan", "'nan' is not a number of seconds"},
        // A day at most: these would have kept the run going for ever.
        BadLine{"sleep 1e308", "'1e308' seconds is longer than a day (86400 seconds)"},
        BadLine{"wait \"x\" 1e308", "'1e308' seconds is longer than a day (86400 seconds)"},
        BadLine{"pace 86400.5", "'86400.5' seconds is longer than a day (86400 seconds)"},
        // A script's control bytes reach the terminal shown, not sent.
        BadLine{"sleep \x1b[2J\a", "'\\x1b[2J\\x07' is not a number of seconds"},
        BadLine{"jump\x7f", "unknown command 'jump\\x7f'"},
        BadLine{"type hello", "type needs a text in double quotes"},
        BadLine{"type \"€\"", "\"€\" holds a character the PC cannot show"},
        BadLine{"key", "expected: key NAME [COUNT]"},
        BadLine{"key Escape", "'Escape' is not a key"},
        BadLine{"key Enter 0", "'0' is not a count of 1 or more"},
        BadLine{"key Enter x", "'x' is not a count of 1 or more"},
        // Found by fuzzing: the count alone made the parser ask for 4 GB.
        BadLine{"key a 2000000000", "'2000000000' is more than 10000 presses of a key"},
        BadLine{"key a 10001", "'10001' is more than 10000 presses of a key"},
        BadLine{"pace", "expected: pace SECONDS"},
        BadLine{"expect \"A\" 3", "expected: expect \"TEXT\""},
        BadLine{"screen", "expected: screen NAME"},
        BadLine{"shot /tmp/a.png", "'/tmp/a.png' is not a file name inside the output directory"},
        BadLine{"shot a.png 1280", "'1280' is not a size WIDTHxHEIGHT, each 1 to 4096"},
        BadLine{"shot a.png 0x960", "'0x960' is not a size WIDTHxHEIGHT, each 1 to 4096"},
        BadLine{"shot a.png 1280x4097", "'1280x4097' is not a size WIDTHxHEIGHT, each 1 to 4096"},
        BadLine{"shot a.png 1x1 2", "expected: shot NAME [WIDTHxHEIGHT]"},
        BadLine{"pixels ../a", "'../a' is not a file name inside the output directory"},
        BadLine{"handoff 1", "expected: handoff"}, BadLine{"end now", "expected: end"},
        BadLine{"close 1", "expected: close"}, BadLine{"seed", "expected: seed NUMBER"},
        BadLine{"seed -1", "'-1' is not a seed, a whole number from 0 to 18446744073709551615"},
        BadLine{"seed 1.5", "'1.5' is not a seed, a whole number from 0 to 18446744073709551615"},
        BadLine{"seed \"7\"", "'7' is not a seed, a whole number from 0 to 18446744073709551615"},
        BadLine{"seed 18446744073709551616",
                "'18446744073709551616' is not a seed, a whole number from 0 to "
                "18446744073709551615"},
        BadLine{"\"wait\"", "a line starts with a command, not a text"}));

// Parsing goes on after a bad line, so one run reports both. The sleep between them stays in steps
// although ok() is false: a filled step list does not mean the script was accepted.
TEST(ScriptParseErrors, EveryBadLineIsReportedAndTheGoodOnesKept) {
  const ParsedScript script = ParseScript("bad\nsleep 1\nworse\n");
  EXPECT_EQ(script.errors, (std::vector<std::string>{"line 1: unknown command 'bad'",
                                                     "line 3: unknown command 'worse'"}));
  EXPECT_EQ(script.steps.size(), 1u);
  EXPECT_FALSE(script.ok());
}

TEST(ScriptParse, AKeyMayBePressedTenThousandTimesInOneLine) {
  const ParsedScript script = ParseScript("key Down 10000");
  EXPECT_EQ(std::get<PressStep>(OnlyStep(script)).keys,
            std::vector<KeyPress>(10000, KeyPress{80, 0}));
}

// The limit itself is included: 86400 passes for both commands, while 86400.5 is refused above.
TEST(ScriptParse, ADayIsTheLongestWaitOrSleep) {
  EXPECT_TRUE(ParseScript("sleep 86400\nwait \"x\" 86400\n").ok());
}

TEST(ScriptParse, AnEmptyScriptHasNoSteps) {
  EXPECT_TRUE(ParseScript("").ok());
  EXPECT_TRUE(ParseScript("# only a note\n\n  \n").steps.empty());
}

// A recording pass by pass holds its own steps, an ordinary script none of them.
struct PlacedLines {
  const char* script;
  // The complete error with its line prefix, since the faulty line differs from case to case.
  const char* message;
};

class RecordingPlaces : public ::testing::TestWithParam<PlacedLines> {};

TEST_P(RecordingPlaces, AStepOutOfItsPlaceIsNamed) {
  const ParsedScript script = ParseScript(GetParam().script);
  ASSERT_EQ(script.errors.size(), 1u) << GetParam().script;
  EXPECT_EQ(script.errors[0], GetParam().message);
}

// Without exact at the start, pass and voice are refused; after it, wait is. The three steps of
// then +5 +0 +9 already bring the pass count to 3 or beyond, so a following pass 3 does not count
// up. +86400000000 is exactly one day in microseconds, the first value too large.
INSTANTIATE_TEST_SUITE_P(
    Steps, RecordingPlaces,
    ::testing::Values(
        PlacedLines{"sleep 1\npass 3\n",
                    "line 2: this step belongs to a recording played pass by pass, which starts "
                    "with exact"},
        PlacedLines{"exact 10:00:00.000000 1990-01-01\npass 3\nwait \"A\"\n",
                    "line 3: this step has no place in a recording played pass by pass"},
        PlacedLines{"exact 10:00:00.000000 1990-01-01\npass 3\npass 3\n",
                    "line 3: the passes of a recording count up"},
        PlacedLines{"exact 10:00:00.000000 1990-01-01\npass 3 10:61:00.000000\n",
                    "line 2: '10:61:00.000000' is not a clock reading HH:MM:SS.uuuuuu"},
        PlacedLines{
            "exact 10:00:00.000000 1990-01-01\nthen +5 7\n",
            "line 2: '7' is not a step of the clock: +MICROSECONDS under a day, t or =READING"},
        PlacedLines{"exact 10:00:00.000000 1990-01-01\nthen +86400000000\n",
                    "line 2: '+86400000000' is not a step of the clock: +MICROSECONDS under a day, "
                    "t or =READING"},
        PlacedLines{"exact 10:00:00.000000 1990-01-01\nthen +5 +0 +9\npass 3\n",
                    "line 3: the passes of a recording count up"},
        PlacedLines{"exact 10:00:00.000000 1990-01-01\npass 0\n",
                    "line 2: '0' is not a pass, a count of 1 or more"},
        PlacedLines{"exact 10:00:00.000000 1990-01-01\npass 1\ncheck 12ab\n",
                    "line 3: '12ab' is not a checksum of 16 hexadecimal digits"},
        PlacedLines{"voice on\n",
                    "line 1: this step belongs to a recording played pass by pass, which starts "
                    "with exact"},
        PlacedLines{"exact 10:00:00.000000 1990-01-01\nvoice loud\n",
                    "line 2: 'loud' is not on or off"},
        PlacedLines{"exact 10:00:00.000000 1990-02-30\n",
                    "line 1: '1990-02-30' is not a day from 1980-01-01 to 2099-12-31 "
                    "(YYYY-MM-DD)"}));

TEST(ScriptParse, AClockReadingToTheMicrosecondReadsBackAsTheSameNumber) {
  // Readings held to the microsecond, as the host loop holds them.
  for (const double raw_s :
       {0.0, 0.0000004, 1.5, 36000.123456789, 45296.000001, 86399.999999, 86399.9999996}) {
    // Rounding may reach the end of the day: 86399.9999996 becomes 86400, which TimeOfDay has to
    // bring back into the day, because 24:00:00.000000 is refused as a reading. Likewise 0.0000004
    // becomes 0.
    const double held_s = platform::TimeOfDay(std::round(raw_s * 1e6) / 1e6);
    const std::string text = ReadingText(held_s);
    EXPECT_EQ(text.size(), 15u) << text;
    // The comparison is exact, so parsing must arrive at the very double that rounding gave, not
    // one close to it.
    EXPECT_EQ(ParseReading(text), held_s) << text;
  }
  // 12 hours, 34 minutes and 56 seconds are 43200 + 2040 + 56 = 45296 seconds.
  EXPECT_EQ(ReadingText(45296.25), "12:34:56.250000");
  EXPECT_EQ(ParseReading("23:59:59.999999"), 86399.999999);
  EXPECT_EQ(ParseReading("24:00:00.000000"), std::nullopt);
  EXPECT_EQ(ParseReading("12:00:00.5"), std::nullopt);
}

}  // namespace
}  // namespace korindel::driver
