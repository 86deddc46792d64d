#pragma once

#include <SDL.h>

#include <functional>
#include <string_view>

#include "frontends/common/host.h"
#include "frontends/sdl/sdl_handles.h"

namespace korindel::platform::sdl {

// The sound card, as the host loop's sound device. The device is open only
// while there is sound: in silence the sound card and its thread sleep.
// Without a sound device the game runs silent.
class SdlAudio final : public SoundOut {
 public:
  // The loudest the wave gets at volume 100: a square wave is loud.
  static constexpr int kFullAmplitude = 12000;
  // The device's own buffer: 512 samples are 12 ms on top of the lead.
  static constexpr int kDeviceSamples = 512;

  // warn hears, once, that there is no sound.
  SdlAudio(bool muted, int volume_percent, const std::function<void(std::string_view)>& warn);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool available() const override { return available_; }
  bool muted() const override { return muted_; }
  std::int16_t amplitude() const override {
    return static_cast<std::int16_t>(kFullAmplitude * volume_percent_ / 100);
  }
  bool open() const override { return device_ != 0; }
  double queued_s() const override;
  bool Open() override;
  void Queue(std::span<const std::int16_t> samples) override;
  void Close() override;

  void ToggleMute() { muted_ = !muted_; }
  // Sound handed to the device and not yet played.
  std::size_t queued_bytes() const { return device_ == 0 ? 0 : SDL_GetQueuedAudioSize(device_); }

 private:
  SubsystemHandle subsystem_;
  SDL_AudioDeviceID device_ = 0;
  bool available_ = false;
  bool muted_;
  int volume_percent_;
};

}  // namespace korindel::platform::sdl
