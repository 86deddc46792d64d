#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korindel::driver {

// How a recording gives one pass's clock reading, so that a replay holds
// the very same number: a step in whole microseconds (a window's held
// reading), one tick of a headless run's virtual clock, or, for any other
// reading, the number itself.
struct ClockStep {
  enum class Kind { kMicroseconds, kTick, kExact };
  Kind kind = Kind::kMicroseconds;
  std::int64_t step_us = 0;  // kMicroseconds: forward round the clock
  double reading_s = 0.0;    // kExact
};

// The readings one step after another, as the recorder and the replay
// both follow them: one piece of arithmetic on either side.
class ReadingTrail {
 public:
  explicit ReadingTrail(double start_s);
  double reading_s() const { return reading_s_; }
  // The step that takes the trail to this reading; the trail is then there.
  ClockStep StepTo(double reading_s);
  // Moves the trail by a recorded step.
  void Take(const ClockStep& step);

 private:
  double reading_s_;
  std::int64_t reading_us_;
};

// "+65898", "t" or "=0x1.5p+15".
std::string ClockStepText(const ClockStep& step);
std::optional<ClockStep> ParseClockStep(std::string_view text);
// A reading written as its exact number, "=0x1.5p+15"; and back.
std::string ExactReadingText(double reading_s);
std::optional<double> ParseExactReading(std::string_view text);

}  // namespace korindel::driver
