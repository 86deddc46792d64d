#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "machine/music/play_macro.h"
#include "machine/music/tone_schedule.h"

namespace korindel::platform {

class Machine;

// The PC speaker and the PLAY music language. Notes are laid out on the
// machine clock; waiting means calling machine.Idle() until the clock has
// moved far enough, so a virtual clock plays a tune in as many idles as it
// lasts and a real one in real time.
class Speaker {
 public:
  // The PC's short system beep.
  static constexpr double kBeepFrequencyHz = 800.0;
  static constexpr double kBeepDuration_s = 0.25;

  // Plays a string of the PLAY language and gives back the notes it queued.
  // In the foreground (MF, the start) it returns when they have sounded:
  // at the start of the last note's silent part. In the background (MB) it
  // returns at once, unless the queue is full; then it waits for room.
  std::vector<NoteEvent> Play(Machine& machine, std::string_view macro);
  // A tone for a number of clock ticks (18.2 a second), after anything
  // queued; returns when it has sounded.
  NoteEvent Sound(Machine& machine, double frequency_hz, double duration_ticks);
  void Beep(Machine& machine);
  // Notes (and pauses) still waiting in the queue behind the one that plays.
  int QueuedNotes(const Machine& machine) const;
  // Waits until everything queued has sounded, as a foreground tune would.
  void WaitUntilQuiet(Machine& machine);

  // For a front end to render: the tones that sound in [from_s, to_s) of
  // the machine clock, cut to that window. Pull on the program's thread
  // (from Idle) and at most a couple of seconds behind the clock; older
  // segments are dropped.
  std::vector<ToneSegment> SegmentsBetween(double from_s, double to_s) const {
    return schedule_.SegmentsBetween(from_s, to_s);
  }
  // Seconds from clock_s to the next start or end of a tone within a
  // second: a tune in the foreground goes on when its note has sounded, so
  // a front end that sleeps wakes then.
  std::optional<double> SecondsToNextToneEdge(double clock_s) const;

  const PlayState& play_state() const { return play_state_; }

 private:
  void Queue(Machine& machine, const NoteEvent& note);
  void WaitUntilHeard(Machine& machine);

  PlayState play_state_;
  ToneSchedule schedule_;
};

}  // namespace korindel::platform
