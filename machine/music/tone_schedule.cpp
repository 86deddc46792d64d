/*
 * Keeps the speaker's queue as items with fixed start times on a time line that runs on over
 * midnight. Observe ties that line to a clock reading, Append places new items from there, and the
 * queries convert their own reading to the line and compare it with the items. Nothing is removed
 * when it finishes playing, only later in Observe, so the counts go by time and not by the size of
 * the deque.
 */
#include "machine/music/tone_schedule.h"

#include <algorithm>
#include <cmath>

#include "machine/clock.h"

namespace korindel::platform {
namespace {

// Clock readings are sums of many small steps; a note of one tick must be
// over after one tick, not a rounding error later.
constexpr double kTimeSlack_s = 1e-9;

int ItemsOf(const NoteEvent& note) {
  return note.silent_s > 0.0 ? 2 : 1;
}

}  // namespace

double ToneSchedule::LineTime(double clock_s) const {
  return observed_line_s_ + ClockAhead(observed_clock_s_, clock_s);
}

double ToneSchedule::LineTimeNear(double clock_s) const {
  return observed_line_s_ + ClockGap(observed_clock_s_, clock_s);
}

double ToneSchedule::QueueEnd() const {
  return items_.empty() ? 0.0 : items_.back().start_s + items_.back().duration_s;
}

void ToneSchedule::Observe(double clock_s) {
  observed_line_s_ = LineTime(clock_s);
  observed_clock_s_ = clock_s;
  // Items lie in time order, so the first one still recent enough ends the loop. One that ended at
  // 10.0 goes once the line has passed 12.0.
  while (!items_.empty() &&
         items_.front().start_s + items_.front().duration_s + kKeptAfterEnd_s < observed_line_s_) {
    items_.pop_front();
  }
}

bool ToneSchedule::HasRoomFor(const NoteEvent& note, double clock_s) const {
  // With 32 items left a legato note still fits, but a normal one, which takes two, must wait
  // until 31 are left.
  return ItemsLeft(clock_s) + ItemsOf(note) <= kQueueItems;
}

void ToneSchedule::Append(const NoteEvent& note) {
  // A drained queue ends in the past; the later of the two times keeps a new note from starting
  // before now.
  const double start_s = std::max(QueueEnd(), observed_line_s_);
  items_.push_back({start_s, note.sounding_s, note.frequency_hz, true});
  if (note.silent_s > 0.0) {
    items_.push_back({start_s + note.sounding_s, note.silent_s, 0.0, false});
  }
  // Leaves out the silent part, yet QueueEnd includes it, so a note added once this one is heard
  // still starts after the gap.
  heard_at_s_ = start_s + note.sounding_s;
}

bool ToneSchedule::Heard(double clock_s) const {
  return LineTime(clock_s) + kTimeSlack_s >= heard_at_s_;
}

int ToneSchedule::NotesWaiting(double clock_s) const {
  const double now_s = LineTime(clock_s);
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [now_s](const Item& item) {
    return item.starts_note && item.start_s > now_s + kTimeSlack_s;
  }));
}

int ToneSchedule::ItemsLeft(double clock_s) const {
  const double now_s = LineTime(clock_s);
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [now_s](const Item& item) {
    return item.start_s + item.duration_s > now_s + kTimeSlack_s;
  }));
}

std::vector<ToneSegment> ToneSchedule::SegmentsBetween(double from_s, double to_s) const {
  std::vector<ToneSegment> segments;
  const double window_end = LineTimeNear(to_s);
  // Measured back from the end, so a window across midnight keeps its length.
  const double window_start = window_end - ClockAhead(from_s, to_s);
  for (const Item& item : items_) {
    const double start = std::max(item.start_s, window_start);
    const double end = std::min(item.start_s + item.duration_s, window_end);
    if (item.frequency_hz <= 0.0 || end <= start) continue;
    // Back to clock time by the offset into the window: an item from 10.0 to 10.4375 seen from
    // 10.2 gives a segment at 10.2 lasting 0.2375 s.
    const double clock_start = TimeOfDay(from_s + (start - window_start));
    segments.push_back({clock_start, end - start, item.frequency_hz});
  }
  return segments;
}

}  // namespace korindel::platform
