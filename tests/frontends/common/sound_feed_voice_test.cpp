/*
 * Drives the sound feed with a voice mixed in and gathers what it would send to a sound device.
 * Feed steps a simulated clock and pumps the feed after each step, noting openings, samples and
 * closings, so no real device or waiting is needed. The voice counts down its samples as they are
 * taken, which lets the tests tell a lost or repeated sample from the total sent. One test plays
 * the voice alone, loud and then soft; the other mutes voice and tune together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontends/common/sound_feed.h"
#include "frontends/headless/headless_front_end.h"
#include "machine/machine.h"

namespace korindel::platform {
namespace {

constexpr int kRate = 44100;
constexpr std::int16_t kHeight = 10000;
constexpr double kStep_s = 0.01;

// A voice that says one held vowel: so many samples at one loudness.
class HeldVowel final : public SampleSource {
 public:
  HeldVowel(std::size_t samples, std::int16_t loudness) : left_(samples), loudness_(loudness) {}
  void AddInto(std::span<std::int16_t> out, int /*rate_hz*/, double gain,
               std::int16_t limit) override {
    for (std::int16_t& sample : out) {
      // A voice that ends inside the buffer leaves the rest of it untouched.
      if (left_ == 0) return;
      --left_;
      // The sum is made in double and clamped before it is narrowed: 30000 on top of 10000 at gain
      // 1 is 40000, beyond 16 bits.
      const double sum = sample + loudness_ * gain;
      sample = static_cast<std::int16_t>(std::clamp(sum, -1.0 * limit, 1.0 * limit));
    }
  }
  bool Sounding() const override { return left_ > 0; }

 private:
  std::size_t left_;
  std::int16_t loudness_;
};

struct Heard {
  std::vector<std::int16_t> sent;
  int opened = 0;
  bool open_at_end = false;
};

// The feed asked every 10 ms for two seconds, with nothing on the speaker.
Heard Feed(SampleSource& voice, bool silent, const char* tune = nullptr) {
  HeadlessFrontEnd front_end;
  Machine machine(front_end);
  if (tune != nullptr) machine.Play(tune);
  SoundFeed feed(kRate);
  feed.MixIn(&voice);
  Heard heard;
  bool open = false;
  if (!silent) {
    EXPECT_EQ(feed.NextPump_s(machine.speaker(), machine.precise_time(), silent), 0.0)
        << "a voice about to speak wants the sound now";
  }
  for (double elapsed_s = 0.0; elapsed_s < 2.0; elapsed_s += kStep_s) {
    front_end.virtual_clock().Advance(kStep_s);
    // The 0.0 tells the feed at every step that the device has nothing queued.
    const auto step = feed.Pump(machine.speaker(), machine.precise_time(), 0.0, kHeight, silent);
    if (step.open_device) {
      open = true;
      ++heard.opened;
    }
    heard.sent.insert(heard.sent.end(), step.samples.begin(), step.samples.end());
    if (step.close_device) open = false;
  }
  heard.open_at_end = open;
  return heard;
}

TEST(SoundFeedWithAVoice, TheVoiceAloneOpensTheSoundAndPlaysBelowTheSpeakersLoudness) {
  HeldVowel voice(kRate / 2, 30000);  // half a second, louder than the wave may be
  const Heard heard = Feed(voice, false);
  EXPECT_EQ(heard.opened, 1);
  const auto voiced =
      std::count_if(heard.sent.begin(), heard.sent.end(), [](std::int16_t s) { return s != 0; });
  EXPECT_EQ(voiced, kRate / 2) << "every sample of the voice, once";
  EXPECT_EQ(*std::max_element(heard.sent.begin(), heard.sent.end()), kHeight)
      << "never above the speaker's loudness at this volume";
  EXPECT_FALSE(heard.open_at_end) << "let go a second after the voice ended";

  HeldVowel quiet(kRate / 10, 12000);
  const Heard soft = Feed(quiet, false);
  // At 12000 the voice stays under the limit, so its peak shows the gain itself, kHeight /
  // kVoiceScale.
  EXPECT_EQ(*std::max_element(soft.sent.begin(), soft.sent.end()),
            static_cast<std::int16_t>(12000 * kHeight / SoundFeed::kVoiceScale));
}

TEST(SoundFeedWithAVoice, MutedNeitherTheVoiceNorTheSpeakerIsSent) {
  HeldVowel voice(kRate / 2, 12000);
  const Heard heard = Feed(voice, true, "MB T120 O4 L8 CDEC");
  EXPECT_EQ(heard.opened, 0);
  EXPECT_TRUE(heard.sent.empty());
}

}  // namespace
}  // namespace korindel::platform
