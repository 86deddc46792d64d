/*
 * Supplies the time of day, from the system's local time or from a virtual clock moved by its
 * caller, and rounds it to timer ticks.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace korindel::platform {

float TickTime(double seconds_since_midnight) {
  // One second is 18.2 ticks, so 18 whole ones, which read back as about 0.989 seconds.
  const double ticks = std::floor(seconds_since_midnight * kTicksPerSecond);
  return static_cast<float>(ticks / kTicksPerSecond);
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
  now_ = std::fmod(now_ + seconds, kSecondsPerDay);
}

void VirtualClock::Set(double seconds_since_midnight) {
  // The second fmod brings negative times into the day: -60 becomes 86340.
  now_ =
      std::fmod(std::fmod(seconds_since_midnight, kSecondsPerDay) + kSecondsPerDay, kSecondsPerDay);
}

}  // namespace korindel::platform
