// PLAY strings, one a line, played one after another on one machine whose
// clock starts just before midnight. The parser's notes must be sound
// lengths, and the speaker must come back from each string when the notes
// it queued say it should, not a tick later.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "machine/music/play_macro.h"

namespace korindel::fuzz {
namespace {

// Tunes longer than this in all are parsed but not played: a long legit
// tune would cost as many idles as its ticks.
constexpr double kMostPlayed_s = 600.0;
// Three seconds before midnight, so that tunes play over the clock's wrap.
constexpr double kStartClock_s = platform::kSecondsPerDay - 3.0;

// The seconds the notes take, after checking each is a sound note.
double CheckedLength(const std::vector<platform::NoteEvent>& notes) {
  double total_s = 0.0;
  for (const platform::NoteEvent& note : notes) {
    Require(std::isfinite(note.frequency_hz) && note.frequency_hz >= 0.0,
            "a note's frequency is a number of hertz");
    Require(std::isfinite(note.sounding_s) && note.sounding_s > 0.0, "a note sounds for some time");
    Require(std::isfinite(note.silent_s) && note.silent_s >= 0.0,
            "a note's silence is no negative time");
    total_s += note.sounding_s + note.silent_s;
  }
  return total_s;
}

}  // namespace
}  // namespace korindel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korindel;
  const std::vector<std::string_view> tunes = fuzz::Lines(fuzz::AsText(data, size));

  platform::PlayState state;
  double total_s = 0.0;
  for (const std::string_view tune : tunes) {
    total_s += fuzz::CheckedLength(platform::ParsePlay(tune, state).notes);
  }
  if (total_s > fuzz::kMostPlayed_s) return 0;

  fuzz::FuzzFrontEnd front_end(fuzz::kStartClock_s);
  // Every note's length, a tick's rounding for each string, and the queue.
  front_end.set_idle_limit(static_cast<long long>(total_s * platform::kTicksPerSecond) +
                           2 * static_cast<long long>(tunes.size()) + 64);
  platform::Machine machine(front_end);
  for (const std::string_view tune : tunes) {
    platform::PlayState expected_state = machine.speaker().play_state();
    const auto expected = platform::ParsePlay(tune, expected_state).notes;
    fuzz::Require(machine.speaker().Play(machine, tune) == expected,
                  "the speaker plays the notes the parser reads");
    if (!machine.speaker().play_state().background) {
      fuzz::Require(expected.empty() || machine.QueuedNotes() == 0,
                    "a foreground tune has sounded when it returns");
    }
  }
  machine.WaitUntilQuiet();
  fuzz::Require(machine.QueuedNotes() == 0, "nothing is queued once the speaker is quiet");
  return 0;
}
