#include "frontends/common/sound_feed.h"

#include <algorithm>
#include <cmath>

#include "machine/clock.h"

namespace korindel::platform {
namespace {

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

std::vector<ToneSegment> SoundFeed::HeardFrom(const Speaker& speaker, double from_s,
                                              double length_s) const {
  std::vector<ToneSegment> tones = TonesFrom(speaker, from_s, length_s);
  std::erase_if(tones, [&](const ToneSegment& tone) {
    return !SquareWave::Audible(tone.frequency_hz, wave_.sample_rate_hz());
  });
  return tones;
}

bool SoundFeed::SoundWithin(const Speaker& speaker, double from_s, double to_s) const {
  const double length_s = ClockGap(from_s, to_s);
  return length_s > 0 && !HeardFrom(speaker, TimeOfDay(from_s), length_s).empty();
}

SoundFeed::Step SoundFeed::Pump(const Speaker& speaker, double clock_s, double queued_s,
                                std::int16_t amplitude, bool silent) {
  Step step;
  const double rate = wave_.sample_rate_hz();
  if (!device_wanted_) {
    if (!Voiced(silent) &&
        (silent || !SoundWithin(speaker, clock_s - kLongestLag_s, clock_s + kOpenAhead_s))) {
      return step;
    }
    device_wanted_ = true;
    step.open_device = true;
    queued_s = 0.0;
    // A lead behind the clock, or from a tone that began before that while
    // nobody looked (a foreground note is only known once it sounds).
    double behind_s = kLead_s;
    const std::vector<ToneSegment> begun =
        HeardFrom(speaker, TimeOfDay(clock_s - kLongestLag_s), kLongestLag_s - kLead_s);
    if (!begun.empty()) behind_s = std::max(behind_s, ClockGap(begun.front().start_s, clock_s));
    rendered_to_s_ = TimeOfDay(clock_s - behind_s);
    last_sound_s_ = clock_s;
    wave_ = SquareWave(wave_.sample_rate_hz());
    held_back_ = 0;
  }
  double behind_s = ClockGap(rendered_to_s_, clock_s);
  if (behind_s > kLongestLag_s) {
    rendered_to_s_ = TimeOfDay(clock_s - kLead_s);
    behind_s = kLead_s;
  }
  const auto count = static_cast<std::size_t>(std::max(0.0, std::floor(behind_s * rate)));
  const double from_s = rendered_to_s_;
  const double length_s = static_cast<double>(count) / rate;
  // A tone that ended a moment ago still eases out in these samples.
  const bool sound =
      Voiced(silent) ||
      (!silent && SoundWithin(speaker, from_s - SquareWave::kEase_s, clock_s + kLead_s));
  if (!sound) {
    rendered_to_s_ = TimeOfDay(from_s + length_s);
    held_back_ += count;
    if (queued_s <= 0.0 && ClockGap(last_sound_s_, clock_s) >= kCloseAfter_s) {
      device_wanted_ = false;
      step.close_device = true;
    }
    return step;
  }
  if (count == 0) return step;
  rendered_to_s_ = TimeOfDay(from_s + length_s);
  last_sound_s_ = clock_s;
  // The silence held back goes before the tone that ends it, so a rest
  // keeps its length; a device that ran dry (or played out its silence)
  // gets its lead back as silence, not as the sound it already played.
  std::size_t pad = held_back_;
  if (queued_s <= 0.0) {
    pad =
        behind_s < kLead_s ? static_cast<std::size_t>(std::floor((kLead_s - behind_s) * rate)) : 0;
    wave_.Hush();
  }
  held_back_ = 0;
  samples_.assign(pad + count, 0);
  wave_.Render(TonesFrom(speaker, from_s, length_s), from_s, amplitude,
               std::span<std::int16_t>(samples_).subspan(pad));
  if (Voiced(silent)) {
    mixed_in_->AddInto(samples_, static_cast<int>(rate), amplitude / kVoiceScale, amplitude);
  }
  step.samples = samples_;
  return step;
}

std::optional<double> SoundFeed::NextPump_s(const Speaker& speaker, double clock_s,
                                            bool silent) const {
  if (silent && !device_wanted_) return std::nullopt;
  if (Voiced(silent)) return device_wanted_ ? kFeedEvery_s : 0.0;
  if (!silent && device_wanted_ &&
      SoundWithin(speaker, rendered_to_s_ - SquareWave::kEase_s,
                  clock_s + kLead_s + kFeedEvery_s)) {
    return kFeedEvery_s;
  }
  // The next tone the speaker knows of: the device is wanted a moment
  // before it (or, open, fed a lead before it).
  std::optional<double> next;
  const std::vector<ToneSegment> coming =
      silent ? std::vector<ToneSegment>{} : HeardFrom(speaker, TimeOfDay(clock_s), 1.0);
  if (!coming.empty()) {
    const double ahead_s = device_wanted_ ? kLead_s : kOpenAhead_s;
    next = std::max(0.0, ClockGap(clock_s, coming.front().start_s) - ahead_s);
  }
  if (device_wanted_) {
    const double close_s = std::max(kFeedEvery_s, kCloseAfter_s - ClockGap(last_sound_s_, clock_s));
    next = next ? std::min(*next, close_s) : close_s;
  }
  return next;
}

}  // namespace korindel::platform
