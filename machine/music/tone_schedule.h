#pragma once

#include <deque>
#include <vector>

#include "machine/music/play_macro.h"

namespace korindel::platform {

// A stretch of the speaker at one frequency. start_s is on the machine
// clock (seconds since midnight, wrapping like the clock).
struct ToneSegment {
  double start_s = 0.0;
  double duration_s = 0.0;
  double frequency_hz = 0.0;

  bool operator==(const ToneSegment&) const = default;
};

// The speaker's queue laid out in time: each note becomes one item, and its
// silent part a second one, played back to back after whatever is already
// queued. Every question is answered from the clock reading it is given, so
// the queue drains as time passes without anybody driving it.
class ToneSchedule {
 public:
  // The PC's music queue holds 32 items behind the one that plays.
  static constexpr int kQueueItems = 33;

  // Moves the schedule's own time on to this clock reading and forgets
  // items that ended a while ago.
  void Observe(double clock_s);

  // True when the note's items fit in the queue at this clock reading.
  bool HasRoomFor(const NoteEvent& note, double clock_s) const;
  // Queues a note after the last item; call Observe first.
  void Append(const NoteEvent& note);

  // True once the last queued note's sounding part is over: the start of
  // its silent part (the whole tune has been heard).
  bool Heard(double clock_s) const;
  // Notes (and pauses) waiting behind the one that plays.
  int NotesWaiting(double clock_s) const;
  // Items still playing or waiting.
  int ItemsLeft(double clock_s) const;

  // The sounding stretches that overlap [from_s, to_s) on the machine
  // clock, cut to that window, in order; silences are left out. Items that
  // ended more than kKeptAfterEnd_s before the last Observe are gone.
  std::vector<ToneSegment> SegmentsBetween(double from_s, double to_s) const;
  static constexpr double kKeptAfterEnd_s = 2.0;

 private:
  struct Item {
    double start_s = 0.0;  // on the schedule's own, unwrapped time line
    double duration_s = 0.0;
    double frequency_hz = 0.0;
    bool starts_note = false;
  };

  // The schedule's time line for a clock reading at or after the last
  // Observe: it never goes back, even over midnight.
  double LineTime(double clock_s) const;
  // The same for any reading within half a day of the last Observe, before
  // or after it (a front end may look back).
  double LineTimeNear(double clock_s) const;
  double QueueEnd() const;

  std::deque<Item> items_;
  double observed_clock_s_ = 0.0;
  double observed_line_s_ = 0.0;
  double heard_at_s_ = 0.0;
};

}  // namespace korindel::platform
