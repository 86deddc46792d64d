/*
 * Checks how the window program's arguments become a WindowCommand, and that the usage text keeps
 * up with the options. ParseWindowCommand gives back a result holding an optional command and an
 * error text. The tests of good input stop at once if the command is absent, then compare its
 * fields. Bad input runs through a table of arguments and exact messages, where the command must
 * be absent.
 */
#include "driver/window_command.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korindel::driver {
namespace {

TEST(WindowCommand, DefaultsToA43WindowWithSoundInThePlayersDirectory) {
  const auto parsed = ParseWindowCommand({});
  // The assertion must come before the dereference below: it ends the test when there is no
  // command to read.
  ASSERT_TRUE(parsed.command.has_value()) << parsed.error;
  const WindowCommand& command = *parsed.command;
  EXPECT_FALSE(command.data_directory.has_value());
  EXPECT_FALSE(command.window.fullscreen);
  // Zero lies outside the 1 to 8 that --scale accepts, so it marks a scale nobody chose.
  EXPECT_EQ(command.window.scale, 0);
  EXPECT_FALSE(command.window.monochrome);
  EXPECT_FALSE(command.window.muted);
  EXPECT_EQ(command.window.volume_percent, 50);
  EXPECT_FALSE(command.window.read_aloud) << "reading aloud is for a parent to turn on";
  EXPECT_EQ(command.window.speech_rate_wpm, 150);
  EXPECT_FALSE(command.show_help || command.show_version || command.timing);
  EXPECT_TRUE(command.carry_on) << "a chapter left in the middle is carried on unless turned off";
}

TEST(WindowCommand, ReadsEveryOptionInAnyOrder) {
  // --version and --help must not end the parse, since the options after them still have to take
  // effect.
  const auto parsed = ParseWindowCommand(
      {"--mute", "--volume", "0", "--dir", "/tmp/k", "--scale", "3", "--mono", "--fullscreen",
       "--timing", "--version", "--help", "--read-aloud", "--speech-rate", "100", "--no-carry-on"});
  ASSERT_TRUE(parsed.command.has_value()) << parsed.error;
  const WindowCommand& command = *parsed.command;
  // An empty optional never equals a path, so this also fails when no directory was stored.
  EXPECT_EQ(command.data_directory, std::filesystem::path("/tmp/k"));
  EXPECT_TRUE(command.window.fullscreen);
  EXPECT_EQ(command.window.scale, 3);
  EXPECT_TRUE(command.window.monochrome);
  EXPECT_TRUE(command.window.muted);
  EXPECT_EQ(command.window.volume_percent, 0);
  EXPECT_TRUE(command.window.read_aloud);
  EXPECT_EQ(command.window.speech_rate_wpm, 100);
  EXPECT_TRUE(command.show_help && command.show_version && command.timing);
  EXPECT_FALSE(command.carry_on);
}

struct BadWindowArguments {
  std::vector<std::string_view> args;
  const char* error;
};
// GoogleTest finds this by argument-dependent lookup and names a failing case by its message
// instead of dumping bytes.
void PrintTo(const BadWindowArguments& c, std::ostream* out) {
  *out << c.error;
}

class WindowCommandErrors : public ::testing::TestWithParam<BadWindowArguments> {};

TEST_P(WindowCommandErrors, SayWhatIsWrong) {
  const auto parsed = ParseWindowCommand(GetParam().args);
  EXPECT_FALSE(parsed.command.has_value());
  EXPECT_EQ(parsed.error, GetParam().error);
}

// Range cases sit just outside the limits, such as 0 and 9 for a scale of 1 to 8. "-1" is taken as
// the volume's value despite its dash, while "no" is refused as an argument of its own because
// --no-carry-on takes no value.
INSTANTIATE_TEST_SUITE_P(
    Arguments, WindowCommandErrors,
    ::testing::Values(
        BadWindowArguments{{"--fast"}, "unknown argument '--fast'"},
        BadWindowArguments{{"--dir"}, "--dir needs a value"},
        BadWindowArguments{{"--dir", ""}, "--dir needs a directory"},
        BadWindowArguments{{"--scale", "0"}, "--scale wants a whole number 1 to 8, not '0'"},
        BadWindowArguments{{"--scale", "9"}, "--scale wants a whole number 1 to 8, not '9'"},
        BadWindowArguments{{"--scale", "2x"}, "--scale wants a whole number 1 to 8, not '2x'"},
        BadWindowArguments{{"--volume", "101"}, "--volume wants 0 to 100, not '101'"},
        BadWindowArguments{{"--volume", "-1"}, "--volume wants 0 to 100, not '-1'"},
        BadWindowArguments{{"--mono", "--volume"}, "--volume needs a value"},
        BadWindowArguments{{"--speech-rate", "79"},
                           "--speech-rate wants 80 to 300 words a minute, not '79'"},
        BadWindowArguments{{"--speech-rate"}, "--speech-rate needs a value"},
        BadWindowArguments{{"--no-carry-on", "no"}, "unknown argument 'no'"},
        BadWindowArguments{{"--carry-on"}, "unknown argument '--carry-on'"}));

TEST(WindowCommand, TheUsageNamesEveryOption) {
  const std::string usage = WindowUsage("episode2");
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // prefix.
  EXPECT_EQ(usage.rfind("usage: episode2 ", 0), 0u);
  for (const char* option :
       {"--dir", "--fullscreen", "--scale", "--mono", "--mute", "--volume", "--read-aloud",
        "--speech-rate", "--timing", "--no-carry-on", "--version", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace korindel::driver
