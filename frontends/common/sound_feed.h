#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "frontends/common/square_wave.h"
#include "machine/music/speaker.h"
#include "speech/speech_engine.h"

namespace korindel::platform {

// How the speaker's tones reach a sound device that plays the samples it
// is given in turn. The samples run a lead behind the machine clock, so
// the device always holds a little; silence is never handed over: the
// device is wanted only from a moment before a tone until a while after
// the last one, and a device that ran dry hears a moment of silence, never
// again the sound it already played.
class SoundFeed {
 public:
  // The machine time the samples run behind the clock: the device's own
  // buffer comes on top of it, so a note reaches the ear this much later.
  static constexpr double kLead_s = 0.025;
  // How often the feed wants to be called while it sends sound.
  static constexpr double kFeedEvery_s = 0.010;
  // A tone known this far ahead has the device opened for it.
  static constexpr double kOpenAhead_s = 0.1;
  // Silence this long lets the device go.
  static constexpr double kCloseAfter_s = 1.0;
  // Samples further behind than this (the program was busy) are dropped:
  // the sound jumps to where the clock is.
  static constexpr double kLongestLag_s = 0.25;

  explicit SoundFeed(int sample_rate_hz) : wave_(sample_rate_hz) {}

  struct Step {
    bool open_device = false;               // open the device before sending the samples
    bool close_device = false;              // the samples have all been played: let it go
    std::span<const std::int16_t> samples;  // to send now, in order
  };

  // What to do at this clock reading, given the seconds of sound the device
  // still holds (0 when it is closed). A silent feed (muted) sends nothing.
  Step Pump(const Speaker& speaker, double clock_s, double queued_s, std::int16_t amplitude,
            bool silent);
  // Seconds from the clock reading until the feed next needs a Pump, or
  // nothing while it has nothing to do until the program makes a sound.
  std::optional<double> NextPump_s(const Speaker& speaker, double clock_s, bool silent) const;
  bool device_wanted() const { return device_wanted_; }
  // The device could not be opened: start again from closed.
  void DeviceLost() { device_wanted_ = false; }
  // Sound that plays with the speaker's in the same samples (a voice
  // reading the screen), kept within the speaker's loudness; not owned.
  void MixIn(SampleSource* source) { mixed_in_ = source; }
  // A voice at full scale comes out this much quieter than the wave at the
  // same volume.
  static constexpr double kVoiceScale = 24000.0;

 private:
  // The tones that make a sound in [from_s, from_s + length_s).
  std::vector<ToneSegment> HeardFrom(const Speaker& speaker, double from_s, double length_s) const;
  bool SoundWithin(const Speaker& speaker, double from_s, double to_s) const;
  bool Voiced(bool silent) const {
    return !silent && mixed_in_ != nullptr && mixed_in_->Sounding();
  }

  SquareWave wave_;
  bool device_wanted_ = false;
  double rendered_to_s_ = 0.0;  // machine clock of the next sample to send
  double last_sound_s_ = 0.0;   // clock when sound was last sent
  std::size_t held_back_ = 0;   // samples of silence rendered but not sent
  std::vector<std::int16_t> samples_;
  SampleSource* mixed_in_ = nullptr;
};

}  // namespace korindel::platform
