#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "machine/clock.h"
#include "machine/keyboard.h"

namespace korindel::driver {

// Writes a window sitting down as a script that a headless run plays again:
// a first line naming the start clock and date to give it, then each key
// after a sleep to the moment of the machine clock it was typed at, and
// each seed of chance the programs drew. The sleeps count whole ticks of
// the headless clock, so the replay's keys do not drift from their moments
// however long the sitting; the seeds are given back as they were, since
// the replay's clock moves in ticks and the window's to the millisecond.
class SittingRecorder {
 public:
  // Starts the script at the clock's time and date; problem() says why
  // when the file cannot be written.
  SittingRecorder(const std::filesystem::path& file, const platform::Clock& clock);
  const std::string& problem() const { return problem_; }

  // A key the machine's buffer took, now.
  void Key(platform::KeyPress key);
  // A seed of chance a program drew, now.
  void Seed(std::uint64_t seed);
  // The sitting ended now: the time to its end, so the last screen is the
  // same, and whether the window was closed in the middle of the game.
  void Finish(bool window_closed);

 private:
  void SleepToNow();
  void Line(const std::string& text);

  const platform::Clock& clock_;
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file_;
  std::string problem_;
  double previous_clock_s_ = 0.0;
  double elapsed_s_ = 0.0;  // since the whole second the replay starts on
  long long ticks_slept_ = 0;
};

// The script line that gives the key, or a comment when the script
// language has no way to give it.
std::string ScriptLineForKey(platform::KeyPress key);

}  // namespace korindel::driver
