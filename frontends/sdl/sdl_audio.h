#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string_view>

#include "frontends/common/sound_feed.h"
#include "frontends/sdl/sdl_handles.h"
#include "machine/music/speaker.h"

namespace korindel::platform::sdl {

// The speaker on the sound card. The machine clock's tones are rendered a
// little behind the clock and queued to the device, so a tune plays on
// while the program does other things, as long as it keeps idling. The
// device is open only while there is sound: in silence the sound card and
// its thread sleep. Without a sound device the game runs silent.
class SdlAudio {
 public:
  static constexpr int kSampleRate_hz = 44100;
  // The loudest the wave gets at volume 100: a square wave is loud.
  static constexpr int kFullAmplitude = 12000;
  // The device's own buffer: 512 samples are 12 ms on top of the lead.
  static constexpr int kDeviceSamples = 512;

  // warn hears, once, that there is no sound.
  SdlAudio(bool muted, int volume_percent, const std::function<void(std::string_view)>& warn);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Renders the speaker's tones up to clock_s and queues them; opens the
  // device a moment before a tone and closes it a while after the last.
  void Pump(const Speaker& speaker, double clock_s);
  // Seconds until the sound next needs a Pump, or nothing while it waits
  // for the program to make a sound.
  std::optional<double> NextPump_s(const Speaker& speaker, double clock_s) const;
  void ToggleMute() { muted_ = !muted_; }
  // A voice reading the screen, mixed into the speaker's samples; not owned.
  void MixIn(SampleSource* voice) { feed_.MixIn(voice); }
  bool muted() const { return muted_; }
  // There is a sound card to play on (open or not at this moment).
  bool available() const { return available_; }
  bool open() const { return device_ != 0; }
  // Sound handed to the device and not yet played.
  std::size_t queued_bytes() const { return device_ == 0 ? 0 : SDL_GetQueuedAudioSize(device_); }

 private:
  bool OpenDevice();
  void CloseDevice();

  SubsystemHandle subsystem_;
  SDL_AudioDeviceID device_ = 0;
  bool available_ = false;
  bool muted_;
  int volume_percent_;
  SoundFeed feed_{kSampleRate_hz};
};

}  // namespace korindel::platform::sdl
