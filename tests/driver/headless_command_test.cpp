/*
 * Checks the headless run at three levels: the argument parsers alone, RunHeadlessCommand called
 * inside this process with tiny test programs, and the built binary started through a shell. The
 * in-process tests share a fixture that gathers normal output and errors in two strings, which
 * keep growing until a test clears them. For the binary both streams arrive merged in one string.
 * Exit codes are checked together with message texts, many of them compared whole, so a new
 * wording in the driver needs a change here too.
 */
#include "driver/headless_command.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include "tests/driver/tiny_programs.h"
#include "tests/support/temporary_directory.h"

namespace korindel::driver {
namespace {

using ::testing::HasSubstr;

TEST(HeadlessOptions, DefaultsToTheLauncherAtNoonInTheCurrentDirectory) {
  const auto parsed = ParseHeadlessOptions({"--headless", "--script", "s.txt"});
  // ASSERT rather than EXPECT, because the next line reads through the optional and must not be
  // reached when parsing failed.
  ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
  const HeadlessOptions& options = *parsed.options;
  EXPECT_EQ(options.script_file, "s.txt");
  EXPECT_EQ(options.settings.data_directory, ".");
  EXPECT_FALSE(options.data_directory_named);  // the current folder gets no help copied in
  EXPECT_EQ(options.settings.output_directory, ".");
  // Noon in seconds since midnight: 12 * 3600 = 43200.
  EXPECT_EQ(options.settings.start_clock_s, 43200.0);
  EXPECT_EQ(options.settings.start_date, (platform::CalendarDate{1, 1, 1990}));
  // The dispatch code is held as the character typed, not as the number 0.
  EXPECT_EQ(options.settings.start_dispatch_code, '0');
  EXPECT_FALSE(options.settings.champion);
  EXPECT_TRUE(options.carry_on);
}

TEST(HeadlessOptions, ReadsEveryOptionInAnyOrder) {
  const auto parsed = ParseHeadlessOptions({"--champion", "--out", "o", "--script", "s", "--clock",
                                            "23:59:58", "--dir", "d", "--start", "3", "--date",
                                            "1991-03-07", "--headless", "--no-carry-on"});
  ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
  const RunSettings& settings = parsed.options->settings;
  EXPECT_EQ(settings.data_directory, "d");
  EXPECT_TRUE(parsed.options->data_directory_named);
  EXPECT_EQ(settings.output_directory, "o");
  // 23 * 3600 + 59 * 60 + 58 = 86398.
  EXPECT_EQ(settings.start_clock_s, 86398.0);
  // CalendarDate takes day, month, year, the reverse of the order on the command line.
  EXPECT_EQ(settings.start_date, (platform::CalendarDate{7, 3, 1991}));
  EXPECT_EQ(settings.start_dispatch_code, '3');
  EXPECT_TRUE(settings.champion);
  EXPECT_FALSE(parsed.options->carry_on);
}

// One refused command line and the complaint it must give, compared whole and not as a part.
struct BadArguments {
  std::vector<std::string_view> args;
  const char* error;
};

class HeadlessOptionsErrors : public ::testing::TestWithParam<BadArguments> {};

TEST_P(HeadlessOptionsErrors, SayWhatIsWrong) {
  const auto parsed = ParseHeadlessOptions(GetParam().args);
  EXPECT_FALSE(parsed.options.has_value());
  EXPECT_EQ(parsed.error, GetParam().error);
}

// Each case but the first has --headless, so that the complaint comes from the argument under
// test. A --script at the very end is reported as lacking its value, not as a missing script.
// 24:00:00 is no time of day, 1990 is no leap year, and --start takes one digit, so 10 is refused
// like a letter. The two speech options give the same message whichever of them stands alone.
INSTANTIATE_TEST_SUITE_P(
    Arguments, HeadlessOptionsErrors,
    ::testing::Values(
        BadArguments{{"--script", "s"}, "only --headless runs are built so far"},
        BadArguments{{"--headless"}, "--headless needs --script FILE"},
        BadArguments{{"--headless", "--script"}, "--script needs a value"},
        BadArguments{{"--headless", "--script", "s", "--fast"}, "unknown argument '--fast'"},
        BadArguments{{"--headless", "--script", "s", "--clock", "24:00:00"},
                     "--clock wants a time of day HH:MM:SS, not '24:00:00'"},
        BadArguments{{"--headless", "--script", "s", "--clock", "9:00"},
                     "--clock wants a time of day HH:MM:SS, not '9:00'"},
        BadArguments{{"--headless", "--script", "s", "--date", "1990-02-29"},
                     "--date wants a day from 1980-01-01 to 2099-12-31 as YYYY-MM-DD, not "
                     "'1990-02-29'"},
        BadArguments{{"--headless", "--script", "s", "--start", "10"},
                     "--start wants a digit 0 to 9, not '10'"},
        BadArguments{{"--headless", "--script", "s", "--start", "x"},
                     "--start wants a digit 0 to 9, not 'x'"},
        BadArguments{{"--headless", "--script", "s", "--read-aloud"},
                     "--read-aloud and --speech-log FILE go together in a headless run"},
        BadArguments{{"--headless", "--script", "s", "--speech-log", "said.txt"},
                     "--read-aloud and --speech-log FILE go together in a headless run"}));

// A text and its value in seconds; nullopt means that the text must be refused.
struct TimeCase {
  const char* text;
  std::optional<double> seconds;
};

class HeadlessTimeOfDay : public ::testing::TestWithParam<TimeCase> {};

TEST_P(HeadlessTimeOfDay, IsSecondsSinceMidnight) {
  EXPECT_EQ(ParseTimeOfDay(GetParam().text), GetParam().seconds);
}

// 07:05:09 is 7 * 3600 + 5 * 60 + 9 = 25509. The refused texts each break one rule: minutes or
// seconds of 60, wrong separators, a single hour digit. "+1:00:00" has the right length and colons
// in the right places, so only a check that both hour characters are digits turns it away.
INSTANTIATE_TEST_SUITE_P(
    Times, HeadlessTimeOfDay,
    ::testing::Values(TimeCase{"00:00:00", 0.0}, TimeCase{"12:00:00", 43200.0},
                      TimeCase{"23:59:59", 86399.0}, TimeCase{"07:05:09", 25509.0},
                      TimeCase{"12:60:00", std::nullopt}, TimeCase{"12:00:60", std::nullopt},
                      TimeCase{"12-00-00", std::nullopt}, TimeCase{"1:00:00", std::nullopt},
                      TimeCase{"+1:00:00", std::nullopt}, TimeCase{"", std::nullopt}));

struct DateCase {
  const char* text;
  std::optional<platform::CalendarDate> date;
};

class HeadlessDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(HeadlessDate, IsADayOfThePcsCalendar) {
  EXPECT_EQ(ParseDate(GetParam().text), GetParam().date);
}

// The first and last days of the range are accepted, and the days just outside them are refused.
// 1992 has a 29 February while 1991 has none, and April ends at 30. Month and day need both
// digits, so 1990-1-01 is refused although its meaning is plain.
INSTANTIATE_TEST_SUITE_P(
    Dates, HeadlessDate,
    ::testing::Values(DateCase{"1991-03-07", platform::CalendarDate{7, 3, 1991}},
                      DateCase{"1992-02-29", platform::CalendarDate{29, 2, 1992}},
                      DateCase{"1980-01-01", platform::CalendarDate{1, 1, 1980}},
                      DateCase{"2099-12-31", platform::CalendarDate{31, 12, 2099}},
                      DateCase{"1991-02-29", std::nullopt}, DateCase{"1990-04-31", std::nullopt},
                      DateCase{"1990-13-01", std::nullopt}, DateCase{"1990-00-10", std::nullopt},
                      DateCase{"1979-12-31", std::nullopt}, DateCase{"2100-01-01", std::nullopt},
                      DateCase{"1990-1-01", std::nullopt}, DateCase{"07/03/1991", std::nullopt},
                      DateCase{"", std::nullopt}));

// Runs the command inside the test process, with one temporary directory for scripts, data and
// results.
class HeadlessCommand : public ::testing::Test {
 protected:
  // The arguments are views, so the strings behind them must live until Run returns. Both output
  // functions append, so a second Run in the same test adds to the text of the first.
  int Run(std::vector<std::string_view> args) {
    const RunOutput output{[this](std::string_view text) { out += text; },
                           [this](std::string_view text) { err += text; }};
    return RunHeadlessCommand(args, tiny::TinyPrograms(), output);
  }
  // Only builds the name; nothing is created on the disk.
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }

  testing::TemporaryDirectory dir;
  std::string out;
  std::string err;
};

TEST_F(HeadlessCommand, RunsAScriptFileAndWritesIntoTheOutputDirectory) {
  dir.Write("s.txt", "wait \"Name?\"\nscreen shots/first.txt\nkey Esc\n");
  // Neither "out" nor the "shots" folder inside it exists yet, so the run has to make both.
  const std::string script = Path("s.txt"), out_dir = Path("out");
  const std::string data = dir.path().string();
  EXPECT_EQ(Run({"--headless", "--script", script, "--dir", data, "--out", out_dir}),
            kExitCompleted)
      << err;
  // Sixteen numbers, as many as handoff.bin has bytes. The last, 57, is the character code of '9'.
  EXPECT_EQ(out, "0 0 0 0 0 0 0 0 0 67 0 0 0 0 0 57\n");
  EXPECT_THAT(dir.Read("out/shots/first.txt"), ::testing::StartsWith("Name?"));
  // The handoff file lands in the data directory, not in the output directory, which is why this
  // test keeps the two apart.
  EXPECT_EQ(dir.Read("handoff.bin").size(), 16u);
}

TEST_F(HeadlessCommand, ReadingAloudWritesWhatWouldBeSaidOneLineEach) {
  dir.Write("s.txt", "wait \"Name?\"\nkey Esc\n");
  const std::string script = Path("s.txt"), data = dir.path().string();
  EXPECT_EQ(Run({"--headless", "--script", script, "--dir", data, "--out", data, "--read-aloud",
                 "--speech-log", Path("said.txt")}),
            kExitCompleted)
      << err;
  EXPECT_EQ(dir.Read("said.txt"), "Name?\n");
  // The log's folder does not exist, so the same script now ends as a usage error instead of being
  // completed.
  EXPECT_EQ(Run({"--headless", "--script", script, "--dir", data, "--read-aloud", "--speech-log",
                 Path("no/such/folder/said.txt")}),
            kExitUsage);
  EXPECT_THAT(err, HasSubstr("cannot write the speech log"));
}

TEST_F(HeadlessCommand, AFailedWaitExitsWithOne) {
  dir.Write("s.txt", "wait \"Nobody\" 1\n");
  const std::string script = Path("s.txt"), data = dir.path().string();
  EXPECT_EQ(Run({"--headless", "--script", script, "--dir", data, "--out", data}), kExitFailed);
  // The message gives the line number, the line as written and the reason, so the failing step can
  // be found without the script at hand.
  EXPECT_THAT(err, HasSubstr("line 1: wait \"Nobody\" 1: \"Nobody\" is not on the screen"));
}

TEST_F(HeadlessCommand, ABadScriptNamesEveryBadLineAndRunsNothing) {
  dir.Write("s.txt", "wait Name\nsleep 1\nfly\n");
  const std::string script = Path("s.txt"), data = dir.path().string();
  EXPECT_EQ(Run({"--headless", "--script", script, "--dir", data}), kExitUsage);
  EXPECT_EQ(err, script + ": line 1: wait needs a text in double quotes\n" + script +
                     ": line 3: unknown command 'fly'\n");
  // A completed run prints its line of numbers here, so an empty string shows that the run stopped
  // before that.
  EXPECT_EQ(out, "");
}

// A user may hand the script through a link or a pipe (a shell's <(...)):
// both are read to the end, unlike the files in the game's own folders.
TEST_F(HeadlessCommand, AScriptThroughALinkOrAPipeIsRead) {
  // An unknown command serves as the probe: its error proves that the text was read, and the
  // script is refused without being played.
  dir.Write("s.txt", "fly\n");
  std::filesystem::create_symlink(dir.path() / "s.txt", dir.path() / "linked.txt");
  ASSERT_EQ(::mkfifo(Path("piped").c_str(), 0600), 0);
  // Opening a named pipe for writing blocks until someone opens it for reading, so the writer
  // needs a thread of its own while Run reads on this one.
  std::thread writer([&] { std::ofstream(Path("piped")) << "sleep 1\nfly\n"; });
  const std::string data = dir.path().string();
  const std::string linked = Path("linked.txt"), piped = Path("piped");
  EXPECT_EQ(Run({"--headless", "--script", linked, "--dir", data}), kExitUsage);
  EXPECT_EQ(Run({"--headless", "--script", piped, "--dir", data}), kExitUsage);
  // If Run never opened the pipe, the writer would still be blocked and the join would never
  // return. O_NONBLOCK matters in the other case: with the writer already finished, a plain open
  // would itself wait for a new one. The descriptor is closed only after the join, so that a
  // reader is there while the writer needs it.
  const int unblock = ::open(piped.c_str(), O_RDONLY | O_NONBLOCK);  // lets a stuck writer go
  writer.join();
  ::close(unblock);
  EXPECT_EQ(err, linked + ": line 1: unknown command 'fly'\n" + piped +
                     ": line 2: unknown command 'fly'\n");
}

// What is no script is refused before the folder is locked, with its size:
// an endless device after the most a script may be, a named pipe nobody
// writes to after a second, a script of millions of keys by its count.
TEST_F(HeadlessCommand, WhatIsNoScriptIsRefusedBeforeTheFolderIsLocked) {
  const std::string data = dir.path().string();
  EXPECT_EQ(Run({"--headless", "--script", "/dev/zero", "--dir", data}), kExitUsage);
  // 4194304 is 4 * 1024 * 1024 bytes. The device never ends, so a reader waiting for the end of
  // the file would never come back.
  EXPECT_THAT(err, HasSubstr("/dev/zero is longer than 4194304 bytes"));

  ASSERT_EQ(::mkfifo(Path("nobody").c_str(), 0600), 0);
  // Run appends to err, so the earlier complaint is dropped before the next one is looked for.
  err.clear();
  const std::string fifo = Path("nobody");
  EXPECT_EQ(Run({"--headless", "--script", fifo, "--dir", data}), kExitUsage);
  EXPECT_THAT(err, HasSubstr(fifo + " is a pipe that nobody writes to"));

  std::string keys;
  for (int line = 0; line < 200; ++line) keys += "key Enter 10000\n";
  dir.Write("keys.txt", keys);
  err.clear();
  const std::string many = Path("keys.txt");
  EXPECT_EQ(Run({"--headless", "--script", many, "--dir", data}), kExitUsage);
  EXPECT_THAT(err, HasSubstr("line 101: more than 1000000 keys in all"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "handoff.bin")) << "nothing was played";
}

TEST_F(HeadlessCommand, MissingFilesAndDirectoriesAreUsageErrors) {
  const std::string script = Path("none.txt"), data = dir.path().string();
  EXPECT_EQ(Run({"--headless", "--script", script, "--dir", data}), kExitUsage);
  EXPECT_THAT(err, HasSubstr("cannot read the script"));
  dir.Write("s.txt", "end\n");
  err.clear();
  // This time the script can be read, so the missing folder is the only thing left to complain
  // about.
  const std::string real_script = Path("s.txt"), no_dir = Path("nowhere");
  EXPECT_EQ(Run({"--headless", "--script", real_script, "--dir", no_dir}), kExitUsage);
  EXPECT_THAT(err, HasSubstr("the data directory " + no_dir + " does not exist"));
}

// The tiny programs have none for '5'. That gets an exit code of its own, apart from usage errors
// and failed scripts, and the message shows the code both as a number and as the character.
TEST_F(HeadlessCommand, StartingOnACodeNoProgramAnswersToIsNothingToRun) {
  dir.Write("s.txt", "end\n");
  const std::string script = Path("s.txt"), data = dir.path().string();
  EXPECT_EQ(Run({"--headless", "--script", script, "--dir", data, "--start", "5"}),
            kExitNothingToRun);
  EXPECT_EQ(err, "nothing to run: no program answers to dispatch code 53 ('5')\n");
}

// The real command, run as the player runs it.
struct Command {
  // Stays -1 when the command did not end by exiting, for example when a signal killed it; no real
  // exit status is negative.
  int exit_code = -1;
  std::string out;
};

// /proc/self/exe links to the running test program, so the binary is found beside it whatever the
// current directory is. The build has to put both in the same folder.
std::filesystem::path PlayBinary() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korindel-play";
}

// Closing the pipe gives the command's exit status.
struct PipeCloser {
  // Points at the caller's variable, which therefore has to outlive the pipe.
  int* status;
  void operator()(std::FILE* pipe) const { *status = ::pclose(pipe); }
};

// Reads everything the command prints, then waits for it to end and takes its exit code.
Command RunBinary(const std::string& arguments) {
  Command command;
  int status = -1;
  {
    // popen passes on only the standard output, so 2>&1 is needed to see the errors as well. The
    // shell splits the line at blanks, so an argument containing one would need quotes.
    const std::string line = PlayBinary().string() + " " + arguments + " 2>&1";
    // The inner block ends the pipe's life before the status is used: pclose runs there, waits for
    // the command and fills in the status.
    const std::unique_ptr<std::FILE, PipeCloser> pipe(::popen(line.c_str(), "r"),
                                                      PipeCloser{&status});
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
      // fread adds no closing zero, so the count decides how much of the buffer is taken.
      command.out.append(buffer.data(), got);
    }
  }
  // The status from pclose is a packed wait status, not the exit code itself, so it has to be
  // unpacked.
  command.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return command;
}

TEST_F(HeadlessCommand, TheBinaryRefusesBadArgumentsWithItsUsage) {
  // Without the binary the shell would answer with its own error, so its absence is reported here
  // by itself.
  ASSERT_TRUE(std::filesystem::exists(PlayBinary()));
  // Without --headless the binary opens the player's window instead.
  for (const char* arguments : {"--headless", "--headless --script", "--headless --bogus"}) {
    const Command command = RunBinary(arguments);
    EXPECT_EQ(command.exit_code, kExitUsage) << arguments;
    EXPECT_THAT(command.out, HasSubstr(std::string(kHeadlessUsage))) << arguments;
  }
}

TEST_F(HeadlessCommand, TheBinaryRefusesBadWindowArgumentsWithTheWindowsUsage) {
  const Command command = RunBinary("--bogus");
  EXPECT_EQ(command.exit_code, kExitUsage);
  // The message and the usage are matched as one text, so the usage must follow the complaint
  // directly.
  EXPECT_THAT(command.out,
              HasSubstr("korindel-play: unknown argument '--bogus'\nusage: korindel-play"));
}

TEST_F(HeadlessCommand, TheBinarySaysWhenThereIsNothingToRun) {
  dir.Write("s.txt", "wait \"anything\"\n");
  const std::string data = dir.path().string();
  const Command command = RunBinary("--headless --script " + Path("s.txt") + " --dir " + data +
                                    " --out " + data + " --start 7");
  EXPECT_EQ(command.exit_code, kExitNothingToRun);
  // The whole output is compared, so the order counts too: first the complaint, then the line of
  // numbers. Its last number, 55, is the '7' given with --start. The script's wait leaves no
  // error, since no program was started.
  EXPECT_EQ(command.out,
            "nothing to run: no program answers to dispatch code 55 ('7')\n"
            "0 0 0 0 0 0 0 0 0 67 0 0 0 0 0 55\n");
}

}  // namespace
}  // namespace korindel::driver
