#include "frontends/common/square_wave.h"

#include <algorithm>

namespace korindel::platform {

void SquareWave::Render(std::span<const ToneSegment> tones, double from_s, std::int16_t amplitude,
                        std::span<std::int16_t> out) {
  const double rate = sample_rate_hz_;
  const double ease_step = 1.0 / (kEase_s * rate);
  std::size_t tone = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double at_s = from_s + (static_cast<double>(i) + 0.5) / rate;
    while (tone < tones.size() && tones[tone].start_s + tones[tone].duration_s <= at_s) ++tone;
    double frequency_hz = 0.0;
    if (tone < tones.size() && tones[tone].start_s <= at_s) frequency_hz = tones[tone].frequency_hz;
    const bool sounding = Audible(frequency_hz, sample_rate_hz_);
    level_ = sounding ? std::min(1.0, level_ + ease_step) : std::max(0.0, level_ - ease_step);
    if (sounding) {
      phase_ += frequency_hz / rate;
      phase_ -= static_cast<double>(static_cast<long long>(phase_));
    }
    const double wave = phase_ < 0.5 ? 1.0 : -1.0;
    out[i] = static_cast<std::int16_t>(wave * level_ * amplitude);
  }
}

}  // namespace korindel::platform
