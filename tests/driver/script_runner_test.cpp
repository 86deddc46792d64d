/*
 * Plays whole scripts against tiny programs and checks what comes back: the status, the virtual
 * time, the handoff block, the two output streams and the files written. RunnerTest::Run parses
 * the text, points the settings at two temporary directories and calls RunScript, which types the
 * keys, watches the screen and moves the virtual clock while the programs run. A test changes the
 * registry or the settings before it calls Run, since they are read there. The last tests repeat
 * one graphics script and read its dumps back, the PNG with the help of zlib.
 */
#include "driver/script_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>

#include "driver/prepare_handoff.h"
#include "machine/random.h"
#include "machine/screen_image.h"
#include "tests/driver/tiny_programs.h"
#include "tests/support/temporary_directory.h"

namespace korindel::driver {
namespace {

using ::testing::HasSubstr;

struct Finished {
  RunReport report;
  std::string out;
  std::string err;
};

class RunnerTest : public ::testing::Test {
 protected:
  Finished Run(std::string_view script_text) {
    const ParsedScript script = ParseScript(script_text);
    // The message is evaluated only when the check fails, so at(0) is not reached with an empty
    // error list.
    EXPECT_TRUE(script.ok()) << script.errors.at(0);
    Finished finished;
    const RunOutput output{[&](std::string_view text) { finished.out += text; },
                           [&](std::string_view text) { finished.err += text; }};
    // Set on each run, so a test fills in only the settings it cares about; a second Run in the
    // same test shares both directories.
    settings.data_directory = data.path();
    settings.output_directory = out.path();
    finished.report = RunScript(registry, script.steps, settings, output);
    return finished;
  }

  testing::TemporaryDirectory data;
  testing::TemporaryDirectory out;
  ProgramRegistry registry = tiny::TinyPrograms();
  RunSettings settings;
};

// One row of an 80-column screen dump, 81 bytes with its line break. It pads by bytes, so it suits
// plain ASCII text alone; longer text is cut.
std::string Line(std::string text) {
  text.resize(80, ' ');
  return text + "\n";
}

TEST_F(RunnerTest, PlaysTwoChainedProgramsFromPromptToGraphicsScreen) {
  const Finished run =
      Run("wait \"Name?\"\n"
          "type \"Bo\"\n"
          "key Enter\n"
          "wait \"Waited\"\n"
          "expect \"Hello, Bo\"\n"
          "screen greeting.txt\n"
          "wait \"CHAPTER ONE\"\n"
          "handoff\n"
          "key F1\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  EXPECT_EQ(run.report.programs_started, 2);
  // The first line comes from "handoff" while the second program waits, with '1' (49) in byte 16;
  // the second is printed at the end of the run, with '9' (57) there.
  EXPECT_EQ(run.out,
            "2 0 0 0 0 0 0 0 0 67 0 0 0 0 0 49\n"
            "2 0 59 0 0 0 0 0 0 67 0 0 0 0 0 57\n");
  EXPECT_EQ(run.err, "");
  const std::string screen = out.Read("greeting.txt");
  EXPECT_EQ(screen.substr(0, 81 * 4),
            Line("Name?") + Line("Bo") + Line("Hello, Bo") + Line("Waited"));
  EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 25);
  // The two seconds the echo waits, and a few ticks for the keys.
  EXPECT_NEAR(run.report.virtual_s, 2.0, 0.5);
}

TEST_F(RunnerTest, KeepsTheHandoffBlockInItsFileInTheDataDirectory) {
  // Bytes of 0xFF would show up in the result if the run took over the old block; the zeros
  // expected below prove it starts from a fresh one.
  data.Write(kHandoffFileName, std::string(16, '\xFF'));  // what a run before left
  const Finished run = Run("wait \"Name?\"\ntype \"Ann\"\nkey Enter\nwait \"CHAPTER\"\nkey a\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  const std::string stored = data.Read(kHandoffFileName);
  ASSERT_EQ(stored.size(), 16u);
  // Key a leaves its scan code 30 in byte 3 and its character in byte 4; F1 in the test above has
  // no character and leaves 59 and 0.
  EXPECT_EQ(state::HandoffBlock::Bytes(run.report.handoff),
            (state::HandoffBlock::Bytes{3, 0, 30, 'a', 0, 0, 0, 0, 0, 67, 0, 0, 0, 0, 0, 57}));
  EXPECT_TRUE(std::equal(stored.begin(), stored.end(), run.report.handoff.begin()));
}

TEST_F(RunnerTest, StartsWhereTheSettingsSayAndInChampionMode) {
  settings.start_dispatch_code = '1';
  settings.champion = true;
  const Finished run = Run("wait \"CHAPTER ONE\"\nhandoff\nkey Esc\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  EXPECT_EQ(run.out,
            "0 0 0 0 0 0 0 0 1 67 0 0 0 0 0 49\n"
            "0 0 1 27 0 0 0 0 1 67 0 0 0 0 0 57\n");
}

TEST_F(RunnerTest, TheProgramSeesTheClockTheRunStartsAt) {
  class ClockReader final : public common::Program {
   public:
    void Run(common::ProgramContext& context) override {
      // 30615 seconds after midnight split into 30615 / 3600 = 8 hours, 1815 / 60 = 30 minutes and
      // 15 seconds, each cut to a whole number.
      const float now = context.machine.Timer();
      context.handoff.Write(5, static_cast<int>(now / 3600));
      context.handoff.Write(6, static_cast<int>(std::fmod(now, 3600.0f) / 60));
      context.handoff.Write(7, static_cast<int>(std::fmod(now, 60.0f)));
      context.handoff.Write(state::handoff_byte::kDispatch, '9');
    }
  };
  registry.Add('0', tiny::Make<ClockReader>());
  settings.start_clock_s = 8 * 3600 + 30 * 60 + 15;
  const Finished run = Run("");
  EXPECT_EQ(run.out, "0 0 0 0 8 30 15 0 0 67 0 0 0 0 0 57\n");
}

TEST_F(RunnerTest, AWaitAcrossMidnightEnds) {
  // One second before midnight, so the echo's two-second wait runs past the point where the clock
  // starts again at 0. The limit of 5 turns an endless wait into a failure.
  settings.start_clock_s = 86399.0;
  const Finished run = Run("wait \"Name?\"\nkey x\nkey Enter\nwait \"Waited\" 5\nend\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  EXPECT_NEAR(run.report.virtual_s, 2.0, 0.5);
}

TEST_F(RunnerTest, TypesMoreKeysThanTheKeyBufferHoldsWithoutLosingAny) {
  // 26 keys against the 15 a PC keyboard buffer holds: the runner has to hold some back until the
  // program has read others.
  const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const Finished run = Run("type \"" + name + "\"\nwait \"" + name + "\"\nend\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
}

TEST_F(RunnerTest, MatchesTextsAsThePlayerSeesThem) {
  const Finished run =
      Run("wait \"Name?\"\ntype \"£5 ☺\"\nwait \"£5 ☺\"\nscreen pound.txt\nkey Esc\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  const std::string screen = out.Read("pound.txt");
  // Line pads by bytes and would come out short: "£5 ☺" is four columns but seven bytes, hence the
  // 76 spaces by hand. Byte 81 is the start of the second row.
  EXPECT_EQ(screen.substr(0, screen.find('\n', 81) + 1),
            Line("Name?") + "£5 ☺" + std::string(76, ' ') + "\n");
}

struct PaceCase {
  const char* script;
  double least_s;
  double most_s;
};

class RunnerPace : public RunnerTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(RunnerPace, SpacesTheKeysInVirtualTime) {
  const Finished run = Run(GetParam().script);
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  EXPECT_GE(run.report.virtual_s, GetParam().least_s);
  EXPECT_LE(run.report.virtual_s, GetParam().most_s);
}

// "pace 1" puts a second between keys: three gaps among four keys and the two-second wait make
// 5.0. The 29.99 allows for rounding.
INSTANTIATE_TEST_SUITE_P(Keys, RunnerPace,
                         ::testing::Values(
                             // Four keys, then the echo's two-second wait.
                             PaceCase{"type \"abc\"\nkey Enter\nwait \"Waited\"\nend\n", 2.0, 2.3},
                             PaceCase{"pace 1\ntype \"abc\"\nkey Enter\nwait \"Waited\"\nend\n",
                                      5.0, 5.3},
                             PaceCase{"wait \"Name?\"\nsleep 30\nkey Esc\n", 29.99, 30.2},
                             PaceCase{"wait \"Name?\"\nsleep 0\nkey Esc\n", 0.0, 0.2}));

TEST_F(RunnerTest, StopsWhenTheScriptIsUsedUpAndTheProgramWantsAKey) {
  const Finished run = Run("wait \"Name?\"\ntype \"Al\"\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  EXPECT_EQ(run.report.programs_started, 1);
  // Stopped in the middle of the name: nothing the program would write later is written.
  EXPECT_EQ(run.out, "0 0 0 0 0 0 0 0 0 67 0 0 0 0 0 48\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(RunnerTest, EndStopsAtOnce) {
  const Finished run = Run("wait \"Name?\"\nend\nkey Esc\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  // Index 15 is byte 16, as Write counts from 1 and the array from 0. Still '0', it shows that the
  // Esc after "end" was not played.
  EXPECT_EQ(run.report.handoff[15], '0');
}

// Closing the window in the middle of the game abandons it: byte 16 is '9'
// where "end" leaves it as it stands, and nothing after it runs.
TEST_F(RunnerTest, CloseAbandonsTheGameWhereItStands) {
  const Finished run = Run("wait \"Name?\"\ntype \"Bo\"\nclose\nkey Enter\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  EXPECT_EQ(run.report.programs_started, 1);
  EXPECT_EQ(run.out, "0 0 0 0 0 0 0 0 0 67 0 0 0 0 0 57\n");
  EXPECT_EQ(run.err, "");
}

// The first draw of a seed, as the chance program keeps it.
int FirstDraw(std::uint64_t seed) {
  platform::Random random(seed);
  return static_cast<int>(random.Next() * 256);
}

struct SeedCase {
  const char* name;
  const char* script;
  std::vector<std::uint64_t> seeds;  // given to the draws in order; the rest from the clock
};

class RunnerSeeds : public RunnerTest, public ::testing::WithParamInterface<SeedCase> {};

// The chance program draws a seed at its start and after each of two keys.
TEST_P(RunnerSeeds, TheProgramsDrawTheScriptsSeedsInOrder) {
  registry.Add('2', tiny::Make<tiny::ChanceProgram>());
  settings.start_dispatch_code = '2';
  // Without seeds the draws come from the clock. This run has the same settings as the next, so
  // its bytes tell what a draw without a script seed has to give below.
  const Finished from_clock = Run("key a\nkey b\n");
  const Finished run = Run(GetParam().script);
  ASSERT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  for (std::size_t draw = 0; draw < 3; ++draw) {
    const int expected = draw < GetParam().seeds.size() ? FirstDraw(GetParam().seeds[draw])
                                                        : from_clock.report.handoff[draw];
    EXPECT_EQ(run.report.handoff[draw], expected) << "draw " << draw + 1;
  }
}

// Seeds are matched to draws by order alone: in "AfterTheKeys" 7 and 0 go to the first two draws
// although the keys stand before them, and 0 counts as a seed. The largest is 2^64 − 1.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RunnerSeeds,
    ::testing::Values(SeedCase{"OnePerDraw", "seed 7\nkey a\nseed 9\nkey b\nseed 11\n", {7, 9, 11}},
                      // A seed drawn before the script reached its step, keys typed ahead.
                      SeedCase{"AfterTheKeys", "key a\nkey b\nseed 7\nseed 0\n", {7, 0}},
                      SeedCase{"LargestSeed",
                               "seed 18446744073709551615\nkey a\nkey b\n",
                               {18446744073709551615u}},
                      SeedCase{"NoneLeftForTheLast", "seed 7\nseed 9\nkey a\nkey b\n", {7, 9}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(RunnerTest, TheScreenCarriesOverFromOneProgramToTheNext) {
  registry.Add('1', tiny::Make<tiny::KeyOnlyProgram>());
  const Finished run =
      Run("type \"Bo\"\nkey Enter\nwait \"Waited\"\nexpect \"Hello, Bo\"\nhandoff\nkey Space\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  EXPECT_EQ(run.report.programs_started, 2);
  // "handoff" ran while the second program waited for its key.
  EXPECT_THAT(run.out, HasSubstr(" 49\n"));
}

// Once the programs have ended, steps that only look at the screen or let time pass still run; a
// "wait" for text that is not there fails instead.
TEST_F(RunnerTest, WhatIsLeftOfTheScriptLooksAtTheLastScreen) {
  const Finished run = Run("wait \"Name?\"\nkey Esc\nexpect \"Name?\"\nsleep 5\nscreen last.txt\n");
  EXPECT_EQ(run.report.status, RunStatus::kCompleted) << run.err;
  EXPECT_EQ(out.Read("last.txt").substr(0, 81), Line("Name?"));
}

struct FailureCase {
  const char* name;
  const char* script;
  const char* message;
};

class RunnerFailure : public RunnerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RunnerFailure, ExitsWithTheReasonAndTheScreen) {
  registry.Add('7', tiny::Make<tiny::ClockWatcherProgram>());
  registry.Add('8', tiny::Make<tiny::RestlessProgram>());
  registry.Add('6', tiny::Make<tiny::FaultyProgram>());
  const std::string script = GetParam().script;
  if (script.starts_with("#watch")) settings.start_dispatch_code = '7';
  if (script.starts_with("#restless")) settings.start_dispatch_code = '8';
  if (script.starts_with("#faulty")) settings.start_dispatch_code = '6';
  const Finished run = Run(script);
  EXPECT_EQ(run.report.status, RunStatus::kFailed);
  EXPECT_THAT(run.err, HasSubstr(GetParam().message));
  EXPECT_THAT(run.err, HasSubstr("\nThe screen:\n"));
  // The block is printed whatever happened.
  EXPECT_THAT(run.out, ::testing::EndsWith(" 67 0 0 0 0 0 " +
                                           std::to_string(run.report.handoff[15]) + "\n"));
}

// Several limits keep a run from going on for ever: a wait has its own, 600 virtual seconds apply
// once the script is used up, and programs that keep ending without a wait are stopped too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerFailure,
    ::testing::Values(
        FailureCase{"WaitLimit", "wait \"Never\" 5\n",
                    "line 1: wait \"Never\" 5: \"Never\" is not on the screen after 5 virtual "
                    "seconds\nThe screen:\nName?"},
        FailureCase{"Expect", "wait \"Name?\"\nexpect \"Hello\"\n",
                    "line 2: expect \"Hello\": \"Hello\" is not on the screen"},
        FailureCase{"KeysNeverTaken", "#watch\ntype \"a\"\nwait \"Watching\" 2\n",
                    "line 3: wait \"Watching\" 2: the program did not take the keys typed within 2 "
                    "virtual seconds"},
        FailureCase{"ProgramRunsOnAfterTheScript", "#watch\nwait \"Watching\"\n",
                    "the script is used up and the program ran on for 600 virtual seconds"},
        FailureCase{"ProgramsThatNeverWait", "#restless\nwait \"x\"\n",
                    "the programs keep ending without waiting for a key or the clock"},
        FailureCase{"FaultyProgram", "#faulty\nwait \"x\"\n",
                    "the program stopped with an error: disk on fire"},
        FailureCase{"WaitAfterTheProgramsEnded", "key Esc\nsleep 1\nwait \"Gone\"\n",
                    "line 3: wait \"Gone\": \"Gone\" is not on the screen, and no program runs"},
        FailureCase{"KeysLeftWhenTheProgramsEnded", "key Esc\nkey a\nwait \"Name?\"\n",
                    "line 3: wait \"Name?\": the programs ended before taking every key"},
        FailureCase{"PixelsOfATextScreen", "wait \"Name?\"\npixels p.txt\n",
                    "line 2: pixels p.txt: the screen is in a text mode, not the graphics mode"},
        FailureCase{"UnwritableDump", "wait \"Name?\"\nscreen no/such/\n", "cannot write "}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(RunnerTest, AWaitForeverNeverHangsOnAClockWatcher) {
  registry.Add('0', tiny::Make<tiny::ClockWatcherProgram>());
  const Finished run = Run("wait \"Nope\" 3\n");
  EXPECT_EQ(run.report.status, RunStatus::kFailed);
  EXPECT_NEAR(run.report.virtual_s, 3.0, 0.2);
}

TEST_F(RunnerTest, SaysSoWhenNoProgramAnswersToTheStartCode) {
  // An empty registry has a status of its own, and the block is still printed as it was prepared,
  // with 'C' (67) in byte 10 and '0' (48) in byte 16.
  registry = ProgramRegistry();
  const Finished run = Run("wait \"Name?\"\n");
  EXPECT_EQ(run.report.status, RunStatus::kNothingToRun);
  EXPECT_EQ(run.err, "nothing to run: no program answers to dispatch code 48 ('0')\n");
  EXPECT_EQ(run.out, "0 0 0 0 0 0 0 0 0 67 0 0 0 0 0 48\n");
}

// The picture program's screen: palette 0 on a blue background, all four
// colours on line 0 and reversed on line 1, a title in the 40-column grid.
class RunnerGraphicsDumps : public RunnerTest {
 protected:
  void SetUp() override {
    settings.start_dispatch_code = '1';
    // The three dumps are taken before "key a", while the program still waits with its picture on
    // the screen.
    run_ =
        Run("wait \"CHAPTER ONE\"\npixels pic.txt\nshot pic.png\nscreen pic.txt.screen\nkey a\n");
    ASSERT_EQ(run_.report.status, RunStatus::kCompleted) << run_.err;
  }
  Finished run_;
};

TEST_F(RunnerGraphicsDumps, PixelsAreTwoHundredLinesOfColourNumbers) {
  const std::string pixels = out.Read("pic.txt");
  ASSERT_EQ(pixels.size(), 200u * 321u);
  EXPECT_EQ(pixels.substr(0, 5), "01230");
  EXPECT_EQ(pixels.substr(321, 5), "32100");
  EXPECT_EQ(pixels.substr(320, 1), "\n");
  EXPECT_EQ(pixels.find_first_not_of("0123\n"), std::string::npos);
}

TEST_F(RunnerGraphicsDumps, TheScreenTextReadsTheGraphicsTitle) {
  const std::string screen = out.Read("pic.txt.screen");
  // Rows of 40 columns take 41 bytes, so row 11 starts at byte 451; 14 + 11 + 15 fills its 40
  // columns.
  EXPECT_EQ(screen.substr(41 * 11, 41),
            std::string(14, ' ') + "CHAPTER ONE" + std::string(15, ' ') + "\n");
}

struct DecodedPng {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::string rgb;  // rows without their filter bytes
};

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast matters: a plain char may be signed, and a byte such as 0x89 would then fill the
  // upper bits with ones. Bytes 0, 0, 1, 64 give 320.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// Reads back an 8-bit RGB PNG whose rows are all unfiltered, checking each chunk's CRC.
DecodedPng DecodePng(const std::string& file) {
  DecodedPng png;
  EXPECT_EQ(file.substr(0, 8), "\x89PNG\r\n\x1a\n");
  std::string packed;
  // Length, type and CRC take four bytes each, so fewer than 12 bytes left cannot be a chunk.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = BigEndian(file, at);
    const std::string type = file.substr(at + 4, 4);
    const std::string data = file.substr(at + 8, length);
    // The CRC covers the type and the data but not the length, hence the start at + 4 and the size
    // length + 4.
    const auto crc = static_cast<std::uint32_t>(crc32(
        0, reinterpret_cast<const Bytef*>(file.data() + at + 4), static_cast<uInt>(length + 4)));
    EXPECT_EQ(crc, BigEndian(file, at + 8 + length)) << type;
    if (type == "IHDR") {
      png.width = BigEndian(data, 0);
      png.height = BigEndian(data, 4);
      // Eight bits a channel, colour type 2 (RGB), then zeros for compression, filter and
      // interlace. The length 5 is given because the literal holds zero bytes.
      EXPECT_EQ(data.substr(8), std::string("\x08\x02\x00\x00\x00", 5));
    } else if (type == "IDAT") {
      packed += data;
    }
    at += 12 + length;
  }
  std::string raw(static_cast<std::size_t>(png.height * (png.width * 3 + 1)), '\0');
  uLongf raw_size = raw.size();
  // raw_size goes in as the room available and comes back as the bytes written: 200 × (320 × 3 +
  // 1) = 192200 for this picture.
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &raw_size,
                       reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
            Z_OK);
  EXPECT_EQ(raw_size, raw.size());
  for (std::size_t row = 0; row < png.height; ++row) {
    const std::size_t start = row * (png.width * 3 + 1);
    // Filter 0 means the row is stored as it is, so the bytes after it are the colours themselves.
    EXPECT_EQ(raw[start], 0);
    png.rgb += raw.substr(start + 1, png.width * 3);
  }
  return png;
}

TEST_F(RunnerGraphicsDumps, TheShotIsTheScreenInThePalettesColours) {
  const DecodedPng png = DecodePng(out.Read("pic.png"));
  ASSERT_EQ(png.width, 320u);
  ASSERT_EQ(png.height, 200u);
  const auto at = [&](int x, int y) {
    const auto offset = static_cast<std::size_t>((y * 320 + x) * 3);
    return platform::Rgb{static_cast<std::uint8_t>(png.rgb[offset]),
                         static_cast<std::uint8_t>(png.rgb[offset + 1]),
                         static_cast<std::uint8_t>(png.rgb[offset + 2])};
  };
  // Blue background, then green, red and brown.
  const platform::Rgb blue{0, 0, 0xAA}, green{0, 0xAA, 0}, red{0xAA, 0, 0}, brown{0xAA, 0x55, 0};
  EXPECT_EQ(at(0, 0), blue);
  EXPECT_EQ(at(1, 0), green);
  EXPECT_EQ(at(2, 0), red);
  EXPECT_EQ(at(3, 0), brown);
  EXPECT_EQ(at(0, 1), brown);
  EXPECT_EQ(at(3, 1), blue);
  EXPECT_EQ(at(319, 199), blue);
}

}  // namespace
}  // namespace korindel::driver
