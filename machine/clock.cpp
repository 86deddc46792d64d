#include "machine/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace korindel::platform {

float TickTime(double seconds_since_midnight) {
  // A sum of many ticks of 1/18.2 s lands a hair either side of a tick;
  // the hair must not make the tick come late.
  constexpr double kHair = 1e-6;
  const double ticks = std::floor(seconds_since_midnight * kTicksPerSecond + kHair);
  return static_cast<float>(ticks / kTicksPerSecond);
}

std::optional<double> SecondsUntilReading(double now_s, float due_s) {
  const double gap_s = ClockGap(now_s, static_cast<double>(due_s));
  if (gap_s <= 0.0) return std::nullopt;
  if (now_s + gap_s >= kSecondsPerDay) return kSecondsPerDay - now_s;
  // The first tick whose reading, in the programs' single precision,
  // reaches the moment: near noon a float keeps only 1/256 s, so a
  // reading may lie a hair either side of its tick.
  double tick = std::max(0.0, std::floor(static_cast<double>(due_s) * kTicksPerSecond) - 1);
  while (static_cast<float>(tick / kTicksPerSecond) < due_s) ++tick;
  const double until_s = std::min(tick / kTicksPerSecond, kSecondsPerDay) - now_s;
  if (until_s <= 0.0) return std::nullopt;
  return until_s;
}

int DaysInMonth(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

CalendarDate NextDay(const CalendarDate& date) {
  if (date.day < DaysInMonth(date.month, date.year)) return {date.day + 1, date.month, date.year};
  if (date.month < 12) return {1, date.month + 1, date.year};
  return {1, 1, date.year + 1};
}

CalendarDate RealClock::Today() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

double RealClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const double fraction =
      static_cast<double>(duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000) /
      1e6;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void VirtualClock::Advance(double seconds) {
  if (seconds <= 0) return;
  elapsed_ += seconds;
  for (double day_end = kSecondsPerDay; now_ + seconds >= day_end; day_end += kSecondsPerDay) {
    date_ = NextDay(date_);
  }
  now_ = TimeOfDay(now_ + seconds);
}

void VirtualClock::Set(double seconds_since_midnight) {
  now_ = TimeOfDay(seconds_since_midnight);
}

}  // namespace korindel::platform
