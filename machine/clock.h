#pragma once

#include <cmath>
#include <concepts>
#include <optional>

namespace korindel::platform {

// The PC's timer ticks 18.2 times a second; the time of day it gives is
// seconds since midnight, wrapping at 86400.
inline constexpr double kTicksPerSecond = 18.2;
inline constexpr double kSecondsPerDay = 86400.0;

// The clock's day is a circle, and these are its one rule for midnight,
// for the programs' single-precision readings and the machine's own.

// A count of seconds as the time of day it falls at, from 0 to just under
// 86400: a moment past midnight lies that far into the next day.
template <std::floating_point Seconds>
Seconds TimeOfDay(Seconds seconds) {
  constexpr auto kDay = static_cast<Seconds>(kSecondsPerDay);
  Seconds wrapped = std::fmod(seconds, kDay);
  if (wrapped < 0) wrapped += kDay;
  return wrapped < kDay ? wrapped : Seconds{0};
}

// Seconds from one reading on to another, forward round the clock: from 0
// to just under a day.
template <std::floating_point Seconds>
Seconds ClockAhead(Seconds from_s, Seconds to_s) {
  return TimeOfDay(to_s - from_s);
}

// Seconds from one reading to another the short way round, across midnight
// too: negative when to_s lies behind from_s, within half a day either way.
template <std::floating_point Seconds>
Seconds ClockGap(Seconds from_s, Seconds to_s) {
  constexpr auto kDay = static_cast<Seconds>(kSecondsPerDay);
  Seconds gap = to_s - from_s;
  if (gap < -kDay / 2) gap += kDay;
  if (gap > kDay / 2) gap -= kDay;
  return gap;
}

// A moment some seconds after a reading of the programs' clock, as a loop
// that polls the clock watches for it: the time of day it falls at, and
// whether the clock must first pass midnight (the sum lies beyond 86400).
struct LaterMoment {
  float at_s = 0.0f;
  bool after_midnight = false;
};
inline LaterMoment MomentAfter(float reading_s, float seconds) {
  constexpr auto kDay = static_cast<float>(kSecondsPerDay);
  const float sum_s = reading_s + seconds;
  if (sum_s > kDay) return {sum_s - kDay, true};
  return {sum_s, false};
}

// A reading lower than the one before it: the clock passed midnight between.
inline bool PassedMidnight(float previous_s, float now_s) {
  return now_s < previous_s;
}

// Seconds from a precise clock reading to the timer's next tick.
inline double SecondsToNextTick(double clock_s) {
  return (std::floor(clock_s * kTicksPerSecond) + 1) / kTicksPerSecond - clock_s;
}

// Seconds from a precise clock reading until the programs' clock reads
// due_s or more (the tick that reaches it), or until midnight if that
// comes first (a loop that polls the clock sees the wrap); nothing when
// the clock reads due_s already or it lies behind, the short way round.
std::optional<double> SecondsUntilReading(double now_s, float due_s);

// A day of the calendar, as the PC's date gives it. A virtual clock starts
// on this day unless told another: a replay is dated the same on any host.
struct CalendarDate {
  int day = 1;
  int month = 1;
  int year = 1990;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// The day after the given one.
CalendarDate NextDay(const CalendarDate& date);
// Days in the month of that year (0 for a month that is not 1 to 12).
int DaysInMonth(int month, int year);

// Seconds since midnight as the programs read them: rounded down to a
// whole tick and held in single precision.
float TickTime(double seconds_since_midnight);

// The machine clock: real time of day in a window, virtual time in tests.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, to any precision (not yet rounded to a tick).
  virtual double Now() const = 0;
  // Today's date.
  virtual CalendarDate Today() const = 0;
};

// Local time of day and date.
class RealClock final : public Clock {
 public:
  double Now() const override;
  CalendarDate Today() const override;
};

// Time that moves only when told: a replay is the same every time. Its
// date turns over when its time passes midnight.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double start_seconds = 12 * 3600.0, CalendarDate date = {})
      : now_(start_seconds), date_(date) {}
  double Now() const override { return now_; }
  CalendarDate Today() const override { return date_; }
  void SetDate(const CalendarDate& date) { date_ = date; }
  void Advance(double seconds);
  void Set(double seconds_since_midnight);
  // Seconds that have passed since this clock was made, unwrapped.
  double elapsed() const { return elapsed_; }

 private:
  double now_;
  CalendarDate date_;
  double elapsed_ = 0.0;
};

// A clock read once a pass of the host's loop and held for the pass: every
// reading a program takes between two passes is the same, in a window, a
// page or a replay, so what the program does depends on the passes alone.
// It is read to the microsecond: a recording that writes the readings down
// to the microsecond gives a replay the very same numbers.
class HeldClock final : public Clock {
 public:
  double Now() const override { return now_; }
  CalendarDate Today() const override { return today_; }
  void Hold(const Clock& source) {
    now_ = TimeOfDay(std::round(source.Now() * 1e6) / 1e6);
    today_ = source.Today();
  }

 private:
  double now_ = 0.0;
  CalendarDate today_;
};

}  // namespace korindel::platform
