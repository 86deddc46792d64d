#include "driver/sitting_recorder.h"

#include <cmath>

#include "machine/code_page_437.h"
#include "machine/typed_keys.h"

namespace korindel::driver {
namespace {

std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
         static_cast<char>('0' + value % 10);
}

std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", seconds);
  return text;
}

}  // namespace

std::string ScriptLineForKey(platform::KeyPress key) {
  if (const auto name = platform::NameOfKey(key)) return "key " + *name;
  const std::uint8_t character = key.character;
  const bool printable = character >= 0x20 && character != 0x7F;
  if (printable && platform::KeyForCharacter(character) == key) {
    std::string text = platform::CodePage437ToUtf8(std::string(1, static_cast<char>(character)));
    if (text == "\"" || text == "\\") text = "\\" + text;
    return "type \"" + text + "\"";
  }
  return "# a key the script cannot give: scan " + std::to_string(key.scan) + ", character " +
         std::to_string(character);
}

SittingRecorder::SittingRecorder(const std::filesystem::path& file, const platform::Clock& clock)
    : clock_(clock), file_(std::fopen(file.c_str(), "w"), &std::fclose) {
  if (!file_) {
    problem_ = "cannot write the recording " + file.string();
    return;
  }
  // The headless clock starts on a whole second: the keys' moments count from it.
  const double now_s = clock_.Now();
  const double start_s = std::floor(now_s);
  previous_clock_s_ = now_s;
  elapsed_s_ = now_s - start_s;
  const int whole = static_cast<int>(start_s);
  const platform::CalendarDate date = clock_.Today();
  Line("# A sitting of Korindel, to play again with");
  Line("#   korindel-play --headless --script FILE --clock " + TwoDigits(whole / 3600) + ":" +
       TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60) + " --date " +
       std::to_string(date.year) + "-" + TwoDigits(date.month) + "-" + TwoDigits(date.day));
  // Each key comes at its own moment, never held back by a pace.
  Line("pace 0");
}

void SittingRecorder::SleepToNow() {
  const double now_s = clock_.Now();
  const double step_s = platform::ClockAhead(previous_clock_s_, now_s);
  previous_clock_s_ = now_s;
  elapsed_s_ += step_s;
  // The first tick of the replay at or after the moment.
  const auto tick =
      static_cast<long long>(std::ceil(elapsed_s_ * platform::kTicksPerSecond - 1e-6));
  if (tick <= ticks_slept_) return;
  // A hair short of the ticks, so the sleep ends on the tick and not one later.
  Line("sleep " +
       SecondsText(static_cast<double>(tick - ticks_slept_) / platform::kTicksPerSecond - 1e-3));
  ticks_slept_ = tick;
}

void SittingRecorder::Key(platform::KeyPress key) {
  SleepToNow();
  Line(ScriptLineForKey(key));
}

void SittingRecorder::Seed(std::uint64_t seed) {
  // No sleep before it: a replay gives the seeds in order, whenever drawn.
  Line("seed " + std::to_string(seed));
}

void SittingRecorder::Finish(bool window_closed) {
  SleepToNow();
  if (window_closed) Line("close");
}

void SittingRecorder::Line(const std::string& text) {
  if (!file_) return;
  // Line by line, so a sitting that ends in a crash is still written.
  std::fputs((text + "\n").c_str(), file_.get());
  std::fflush(file_.get());
}

}  // namespace korindel::driver
