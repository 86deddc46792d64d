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
  available_ = subsystem_.started() && Open();
  if (!available_) {
    if (warn) warn(std::string("no sound: ") + SDL_GetError() + "; the game plays silent\n");
    return;
  }
  Close();
}

SdlAudio::~SdlAudio() {
  Close();
}

bool SdlAudio::Open() {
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

void SdlAudio::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

double SdlAudio::queued_s() const {
  const double bytes_per_s = kSampleRate_hz * static_cast<double>(sizeof(std::int16_t));
  return static_cast<double>(queued_bytes()) / bytes_per_s;
}

void SdlAudio::Queue(std::span<const std::int16_t> samples) {
  if (device_ == 0) return;
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

}  // namespace korindel::platform::sdl
