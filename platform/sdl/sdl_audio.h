#pragma once

#include <SDL.h>

#include <functional>
#include <string_view>
#include <vector>

#include "platform/music/speaker.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/shared/square_wave.h"

namespace korindel::platform::sdl {

// The speaker on the sound card. The machine clock's tones are rendered a
// little behind the clock (kLead_s) and queued to the device, so a tune
// plays on while the program does other things, as long as it keeps
// idling. Without a sound device the game runs silent.
class SdlAudio {
 public:
  static constexpr int kSampleRate_hz = 44100;
  static constexpr double kLead_s = 0.08;
  // The loudest the wave gets at volume 100: a square wave is loud.
  static constexpr int kFullAmplitude = 12000;

  // warn hears, once, that there is no sound.
  SdlAudio(bool muted, int volume_percent, const std::function<void(std::string_view)>& warn);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Renders the speaker's tones up to clock_s and queues them.
  void Pump(const Speaker& speaker, double clock_s);
  // True while there is sound to keep fed: queued, or tones near the clock.
  bool Busy(const Speaker& speaker, double clock_s) const;
  void ToggleMute() { muted_ = !muted_; }
  bool muted() const { return muted_; }
  bool open() const { return device_ != 0; }
  // Sound handed to the device and not yet played.
  std::size_t queued_bytes() const { return device_ == 0 ? 0 : SDL_GetQueuedAudioSize(device_); }

 private:
  SubsystemHandle subsystem_;
  SDL_AudioDeviceID device_ = 0;
  bool muted_;
  int volume_percent_;
  SquareWave wave_{kSampleRate_hz};
  double rendered_to_s_ = -1.0;  // machine clock of the next sample, -1 before the first
  std::vector<std::int16_t> samples_;
};

}  // namespace korindel::platform::sdl
