#include "frontends/sdl/sdl_audio.h"

#include <algorithm>
#include <string>

namespace korindel::platform::sdl {

SdlAudio::SdlAudio(bool muted, int volume_percent,
                   const std::function<void(std::string_view)>& warn)
    : subsystem_(SDL_INIT_AUDIO),
      muted_(muted),
      volume_percent_(std::clamp(volume_percent, 0, 100)) {
  // Opened once to know there is a sound card, then left closed until a tone.
  available_ = subsystem_.started() && OpenDevice();
  if (!available_) {
    if (warn) warn(std::string("no sound: ") + SDL_GetError() + "; the game plays silent\n");
    return;
  }
  CloseDevice();
}

SdlAudio::~SdlAudio() {
  CloseDevice();
}

bool SdlAudio::OpenDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate_hz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceSamples;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) return false;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::CloseDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

std::optional<double> SdlAudio::NextPump_s(const Speaker& speaker, double clock_s) const {
  if (!available_) return std::nullopt;
  return feed_.NextPump_s(speaker, clock_s, muted_);
}

void SdlAudio::Pump(const Speaker& speaker, double clock_s) {
  if (!available_) return;
  const double bytes_per_s = kSampleRate_hz * static_cast<double>(sizeof(std::int16_t));
  const double queued_s = device_ == 0 ? 0.0 : SDL_GetQueuedAudioSize(device_) / bytes_per_s;
  const auto amplitude = static_cast<std::int16_t>(kFullAmplitude * volume_percent_ / 100);
  const SoundFeed::Step step = feed_.Pump(speaker, clock_s, queued_s, amplitude, muted_);
  if (step.open_device && device_ == 0 && !OpenDevice()) {
    feed_.DeviceLost();
    return;
  }
  if (!step.samples.empty() && device_ != 0) {
    SDL_QueueAudio(device_, step.samples.data(),
                   static_cast<Uint32>(step.samples.size() * sizeof(std::int16_t)));
  }
  if (step.close_device) CloseDevice();
}

}  // namespace korindel::platform::sdl
