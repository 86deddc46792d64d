/*
 * Follows clock readings from pass to pass and gives each change as a step that can be written as
 * text and read back, ending on the same double. ReadingTrail holds the last reading as seconds
 * and as whole microseconds. StepTo chooses a step and applies it with Take, the function that
 * also moves a trail by a parsed step.
 */
#include "driver/clock_steps.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "machine/clock.h"

namespace korindel::driver {
namespace {

constexpr std::int64_t kDay_us = 86400LL * 1000000;
// A headless run's virtual clock moves on by this much a pass.
constexpr double kTick_s = 1.0 / platform::kTicksPerSecond;

std::int64_t Microseconds(double reading_s) {
  return static_cast<std::int64_t>(std::llround(reading_s * 1e6));
}

double AfterATick(double reading_s) {
  return platform::TimeOfDay(reading_s + kTick_s);
}

}  // namespace

ReadingTrail::ReadingTrail(double start_s)
    : reading_s_(start_s), reading_us_(Microseconds(start_s)) {}

ClockStep ReadingTrail::StepTo(double reading_s) {
  ClockStep step;
  const std::int64_t reading_us = Microseconds(reading_s);
  // Compared exactly: a tick stands only for the number that this same addition gives, so that
  // Take can make it again.
  if (reading_s == AfterATick(reading_s_)) {
    step.kind = ClockStep::Kind::kTick;
  } else if (static_cast<double>(reading_us) / 1e6 == reading_s) {
    // The second remainder keeps a step past midnight positive: from 86399.5 s to 0.25 s the
    // difference is -86399250000, and the step becomes 750000.
    step.step_us = ((reading_us - reading_us_) % kDay_us + kDay_us) % kDay_us;
  } else {
    step.kind = ClockStep::Kind::kExact;
    step.reading_s = reading_s;
  }
  Take(step);
  return step;
}

void ReadingTrail::Take(const ClockStep& step) {
  switch (step.kind) {
    case ClockStep::Kind::kMicroseconds:
      reading_us_ = (reading_us_ + step.step_us) % kDay_us;
      // Whole microseconds divided once: the very number the window's clock held.
      reading_s_ = static_cast<double>(reading_us_) / 1e6;
      return;
    case ClockStep::Kind::kTick:
      reading_s_ = AfterATick(reading_s_);
      break;
    case ClockStep::Kind::kExact:
      reading_s_ = step.reading_s;
      break;
  }
  // A tick or exact reading may lie between microseconds. Rounding it here gives the next
  // microsecond step the same whole number to start from on either side.
  reading_us_ = Microseconds(reading_s_);
}

std::string ClockStepText(const ClockStep& step) {
  switch (step.kind) {
    case ClockStep::Kind::kTick:
      return "t";
    case ClockStep::Kind::kExact:
      return ExactReadingText(step.reading_s);
    case ClockStep::Kind::kMicroseconds:
      break;
  }
  return "+" + std::to_string(step.step_us);
}

std::optional<ClockStep> ParseClockStep(std::string_view text) {
  ClockStep step;
  if (text == "t") {
    step.kind = ClockStep::Kind::kTick;
    return step;
  }
  if (text.starts_with("=")) {
    const auto reading = ParseExactReading(text);
    if (!reading) return std::nullopt;
    step.kind = ClockStep::Kind::kExact;
    step.reading_s = *reading;
    return step;
  }
  if (text.size() < 2 || text[0] != '+') return std::nullopt;
  const char* end = text.data() + text.size();
  // from_chars takes no plus sign, so it starts after it. It does take a minus: "+-5" is read as
  // -5 and refused by the range check.
  const auto [stop, error] = std::from_chars(text.data() + 1, end, step.step_us);
  if (error != std::errc() || stop != end || step.step_us < 0 || step.step_us >= kDay_us) {
    return std::nullopt;
  }
  return step;
}

std::string ExactReadingText(double reading_s) {
  char text[40];
  std::snprintf(text, sizeof text, "=%a", reading_s);
  return text;
}

std::optional<double> ParseExactReading(std::string_view text) {
  if (text.size() < 2 || text.size() > 30 || text[0] != '=') return std::nullopt;
  const std::string number(text.substr(1));
  // strtod alone would also take leading spaces, a sign, "inf" or "nan".
  if (!number.starts_with("0x")) return std::nullopt;
  char* stop = nullptr;
  const double reading_s = std::strtod(number.c_str(), &stop);
  // A bare "0x" fails here, as strtod stops at the x. "=0x1.5p+15" gives 1.3125 * 32768 = 43008.
  if (stop != number.c_str() + number.size() || !(reading_s >= 0.0) ||
      reading_s >= platform::kSecondsPerDay) {
    return std::nullopt;
  }
  return reading_s;
}

}  // namespace korindel::driver
