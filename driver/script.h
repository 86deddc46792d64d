#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "driver/clock_steps.h"
#include "machine/clock.h"
#include "machine/keyboard.h"

namespace korindel::driver {

// Let the program take every key already typed, then run until the text
// (code page 437) is on the screen, for at most limit_s of virtual time.
struct WaitStep {
  std::string text;
  double limit_s = 600.0;
};
// Let virtual time pass.
struct SleepStep {
  double duration_s = 0.0;
};
// Keys for the program to take, in order (from type or key). Keys typed
// ahead ("ahead") go into the PC's key buffer at once, while the program
// is busy, as a child's keys do, not when the program next asks for one.
struct PressStep {
  std::vector<platform::KeyPress> keys;
  bool ahead = false;
};
// The least virtual time between two keys the program is given.
struct PaceStep {
  double pace_s = 0.0;
};
// The text (code page 437) must be on the screen now.
struct ExpectStep {
  std::string text;
};
enum class DumpKind { kScreenText, kShot, kPixels };
// Write what the screen shows to a file in the output directory.
// A shot may give the size to show the picture at, as "shot NAME 1280x960".
struct DumpStep {
  DumpKind kind = DumpKind::kScreenText;
  std::string name;
  int width = 0;  // 0: the picture as the PC drew it
  int height = 0;
};
// Print the 16 bytes of the hand-off block.
struct HandoffStep {};
// A seed of chance for the programs: the first seed a program draws from
// the clock is the script's first seed step instead, the second the second,
// wherever they stand in the script (keys typed ahead may come before one);
// with none left the clock's seed stays.
struct SeedStep {
  std::uint64_t seed = 0;
};
// The window is closed here: the program stops where it stands and byte 16
// becomes '9', the game abandoned, as when a child closes the window.
struct CloseStep {};
// Stop the run here.
struct EndStep {};
// Let the program take every key typed, then wait until the voice reading
// the screen aloud has said everything, as a child who plays by ear does
// before the next key (at most limit_s of virtual time).
struct ListenStep {
  double limit_s = 120.0;
};

// A sitting recorded pass by pass of the host's loop, to be played again
// exactly: its first step, with the clock's reading and the date the
// programs started on. Only the steps below and key, type, seed and close
// follow it; each belongs to the pass last named.
struct ExactStep {
  double reading_s = 0.0;
  platform::CalendarDate date;
};
// The program's pass of its loop, counted from 1, and the clock's reading
// held for it when the reading changed.
struct PassStep {
  std::uint64_t pass = 0;
  std::optional<double> reading_s;
};
// The passes after the one last named, one after another: each holds the
// clock's reading moved on by its step.
struct ThenStep {
  std::vector<ClockStep> steps;
};
// The date changed at this pass.
struct DateStep {
  platform::CalendarDate date;
};
// The keys after this come after that many polls of an empty key queue in
// the pass (typed as the program asked for a key), not at its start.
struct PollsStep {
  int polls = 0;
};
// The screen (video memory, mode and colours) as the program left it at
// this pass, as a checksum.
struct CheckStep {
  std::uint64_t checksum = 0;
};
// From this pass on the voice reading the screen aloud is still speaking
// (on) or silent (off), as the program saw it; before the first, silent.
struct VoiceStep {
  bool speaking = false;
};
// The programs ended after this pass, leaving a screen with this checksum.
struct FinishStep {
  std::uint64_t checksum = 0;
};

using Step =
    std::variant<WaitStep, SleepStep, PressStep, PaceStep, ExpectStep, DumpStep, HandoffStep,
                 SeedStep, CloseStep, EndStep, ListenStep, ExactStep, PassStep, ThenStep, DateStep,
                 PollsStep, CheckStep, FinishStep, VoiceStep>;

struct ScriptStep {
  int line = 0;        // 1-based line of the script
  std::string source;  // the line as written, for messages
  Step step;
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::vector<std::string> errors;  // "line N: ..." for each bad line
  bool ok() const { return errors.empty(); }
  // The script is a sitting recorded pass by pass (its first step is exact).
  bool exact() const;
};

// The most a script holds; a longer one is refused (with the line where
// it passes the bound), not held in memory.
inline constexpr std::size_t kMostScriptSteps = 100000;
inline constexpr std::size_t kMostScriptKeys = 1000000;
inline constexpr std::size_t kMostScriptErrors = 100;
// A clock reading as a recording writes it, HH:MM:SS.uuuuuu, and back: a
// reading to the microsecond reads back as the very same number.
std::string ReadingText(double reading_s);
std::optional<double> ParseReading(std::string_view text);
// A date as YYYY-MM-DD, and back (a day from 1980 to 2099).
std::string DateText(const platform::CalendarDate& date);
std::optional<platform::CalendarDate> ParseDate(std::string_view text);

// Reads a script: one command a line, "#" comments and blank lines skipped.
ParsedScript ParseScript(std::string_view text);

// A text for an error line on the terminal: control bytes (a script's
// escape sequences, bells, carriage returns) shown as \xNN, not sent.
std::string EscapedForTerminal(std::string_view text);

}  // namespace korindel::driver
