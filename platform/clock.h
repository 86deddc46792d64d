#pragma once

namespace korindel::platform {

// The PC's timer ticks 18.2 times a second; the time of day it gives is
// seconds since midnight, wrapping at 86400.
inline constexpr double kTicksPerSecond = 18.2;
inline constexpr double kSecondsPerDay = 86400.0;

// Seconds since midnight as the programs read them: rounded down to a
// whole tick and held in single precision.
float TickTime(double seconds_since_midnight);

// The machine clock: real time of day in a window, virtual time in tests.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, to any precision (not yet rounded to a tick).
  virtual double Now() const = 0;
};

// Local time of day.
class RealClock final : public Clock {
 public:
  double Now() const override;
};

// Time that moves only when told: a replay is the same every time.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double start_seconds = 12 * 3600.0) : now_(start_seconds) {}
  double Now() const override { return now_; }
  void Advance(double seconds);
  void Set(double seconds_since_midnight);
  // Seconds that have passed since this clock was made, unwrapped.
  double elapsed() const { return elapsed_; }

 private:
  double now_;
  double elapsed_ = 0.0;
};

}  // namespace korindel::platform
