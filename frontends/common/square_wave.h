#pragma once

#include <cstdint>
#include <span>

#include "machine/music/tone_schedule.h"

namespace korindel::platform {

// The PC speaker as samples: a square wave at each tone's frequency and
// silence between tones. The wave's phase runs on from one note into the
// next, so a join never cuts a half-wave short, and the level eases in and
// out over a millisecond where sound starts or stops, so rests never click.
class SquareWave {
 public:
  static constexpr double kEase_s = 0.001;
  // Tones at or above this are beyond hearing (and beyond the samples).
  static constexpr double kHighestHeard_hz = 16000.0;

  // Whether a tone makes any sound at this sample rate (a program may pause
  // with a tone beyond hearing).
  static bool Audible(double frequency_hz, int sample_rate_hz) {
    return frequency_hz > 0.0 && frequency_hz < kHighestHeard_hz &&
           frequency_hz < sample_rate_hz / 2.0;
  }

  explicit SquareWave(int sample_rate_hz) : sample_rate_hz_(sample_rate_hz) {}

  // Fills out with the samples from from_s on the machine clock onwards,
  // one every 1 / sample rate seconds, from the tones given (in order, as
  // the speaker's schedule gives them); amplitude is the wave's height.
  void Render(std::span<const ToneSegment> tones, double from_s, std::int16_t amplitude,
              std::span<std::int16_t> out);

  // The device fell silent by itself: the next tone eases in from nothing.
  void Hush() { level_ = 0.0; }

  int sample_rate_hz() const { return sample_rate_hz_; }

 private:
  int sample_rate_hz_;
  double phase_ = 0.0;  // where in its cycle the wave is, 0 to 1
  double level_ = 0.0;  // 0 silent to 1 full
};

}  // namespace korindel::platform
