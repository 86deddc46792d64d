#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/clock.h"

namespace korindel::platform::sdl {
namespace {

// Seconds from a to b on the clock of the day, across midnight too.
double ClockGap(double from_s, double to_s) {
  double gap = to_s - from_s;
  if (gap < -kSecondsPerDay / 2) gap += kSecondsPerDay;
  if (gap > kSecondsPerDay / 2) gap -= kSecondsPerDay;
  return gap;
}

// The speaker's tones in [from_s, from_s + length_s), on one unbroken time
// line that starts at from_s even when midnight falls inside.
std::vector<ToneSegment> TonesFrom(const Speaker& speaker, double from_s, double length_s) {
  const double to_s = from_s + length_s;
  if (to_s <= kSecondsPerDay) return speaker.SegmentsBetween(from_s, to_s);
  std::vector<ToneSegment> tones = speaker.SegmentsBetween(from_s, kSecondsPerDay);
  for (ToneSegment tone : speaker.SegmentsBetween(0.0, to_s - kSecondsPerDay)) {
    tone.start_s += kSecondsPerDay;
    tones.push_back(tone);
  }
  return tones;
}

}  // namespace

SdlAudio::SdlAudio(bool muted, int volume_percent,
                   const std::function<void(std::string_view)>& warn)
    : subsystem_(SDL_INIT_AUDIO),
      muted_(muted),
      volume_percent_(std::clamp(volume_percent, 0, 100)) {
  if (subsystem_.started()) {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate_hz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;  // 23 ms a buffer: the sound thread wakes seldom
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  }
  if (device_ == 0) {
    if (warn) warn(std::string("no sound: ") + SDL_GetError() + "; the game plays silent\n");
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

bool SdlAudio::Busy(const Speaker& speaker, double clock_s) const {
  if (device_ == 0) return false;
  if (SDL_GetQueuedAudioSize(device_) > 0) return true;
  return !TonesFrom(speaker, std::fmod(clock_s - kLead_s + kSecondsPerDay, kSecondsPerDay), 1.0)
              .empty();
}

void SdlAudio::Pump(const Speaker& speaker, double clock_s) {
  if (device_ == 0) return;
  const double bytes_per_s = kSampleRate_hz * static_cast<double>(sizeof(std::int16_t));
  const double queued_s = SDL_GetQueuedAudioSize(device_) / bytes_per_s;
  // Starved, or fallen far behind (the program was busy): start again a
  // lead behind the clock, where the ear expects the sound.
  if (rendered_to_s_ < 0 || queued_s <= 0.0 || ClockGap(rendered_to_s_, clock_s) > 4 * kLead_s) {
    rendered_to_s_ = std::fmod(clock_s - kLead_s + kSecondsPerDay, kSecondsPerDay);
  }
  const double gap_s = ClockGap(rendered_to_s_, clock_s);
  const auto count = static_cast<std::size_t>(std::max(0.0, std::floor(gap_s * kSampleRate_hz)));
  if (count == 0) return;
  const double length_s = static_cast<double>(count) / kSampleRate_hz;
  const double from_s = rendered_to_s_;
  const std::vector<ToneSegment> tones = TonesFrom(speaker, from_s, length_s);
  rendered_to_s_ = std::fmod(from_s + length_s, kSecondsPerDay);
  // Silence into an empty queue is the same as no queue: leave the device idle.
  if (tones.empty() && queued_s <= 0.0) return;
  samples_.resize(count);
  const auto amplitude =
      static_cast<std::int16_t>(muted_ ? 0 : kFullAmplitude * volume_percent_ / 100);
  wave_.Render(tones, from_s, amplitude, samples_);
  SDL_QueueAudio(device_, samples_.data(), static_cast<Uint32>(count * sizeof(std::int16_t)));
}

}  // namespace korindel::platform::sdl
