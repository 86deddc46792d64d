/*
 * Lets EspeakVoice speak and measures the samples it gives: how long and loud a line is, how soon
 * it stops and how it mixes into other sound. Say hands over a line; its samples are then taken
 * all at once with TakeAllSamples or bit by bit with AddInto, which adds them to a buffer at the
 * rate asked for, scaled by a gain and kept within a limit.
 */
#include "speech/espeak/espeak_voice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "tests/support/temporary_directory.h"
#include "tests/support/wav_file.h"

namespace korindel::platform {
namespace {

// The loudness of a stretch of sound, 0 for silence.
double Loudness(std::span<const std::int16_t> samples) {
  // Root mean square: samples 300 and -400 give the root of 125000, about 354. The sum is a double
  // because two squares of large samples can already overflow 32 bits.
  double sum = 0.0;
  for (const std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// Goes by way of a WAV file, so rate and length are those a reader of the file sees. If it cannot
// be read, the check fails and an empty sound comes back, so the caller can carry on.
testing::WavSound Spoken(const char* line, int words_per_minute) {
  EspeakVoice voice(words_per_minute);
  voice.Say(line);
  const std::vector<std::int16_t> samples = voice.TakeAllSamples();
  const testing::TemporaryDirectory directory;
  const auto path = directory.path() / "speech.wav";
  testing::WriteWav(path, samples, voice.voice_rate_hz());
  const auto sound = testing::ReadWav(path);
  EXPECT_TRUE(sound.has_value());
  return sound.value_or(testing::WavSound{});
}

TEST(EspeakVoice, SaysALineInTheTimeASpeakerTakesAndSlowerWhenAsked) {
  // The sign-in's first question: about a second and a half at the voice's own pace.
  const testing::WavSound usual = Spoken("Please type in your Name", 175);
  EXPECT_EQ(usual.rate_hz, 22050);
  EXPECT_GT(usual.seconds(), 1.1);
  EXPECT_LT(usual.seconds(), 2.0);
  EXPECT_GT(Loudness(usual.samples), 500.0) << "speech, not silence";

  // 90 words a minute against 175 would take 1.94 times as long; asking for 1.5 leaves a margin.
  const testing::WavSound slow = Spoken("Please type in your Name", 90);
  EXPECT_GT(slow.seconds(), 1.5 * usual.seconds());
}

TEST(EspeakVoice, StopsAtOnceAndForgetsTheRest) {
  EspeakVoice voice;
  // A long page, so that the key comes while the voice is still making it.
  std::string page;
  for (int k = 0; k < 20; ++k) {
    page +=
        "You are walking peacefully through the Oxfordshire countryside on the way to visit "
        "your Uncle Pettigrew, when you smell burning. ";
  }
  voice.Say(page);
  voice.Say("Look, his cottage has caught fire!");
  std::vector<std::int16_t> first(16, 0);
  // Takes 16 samples at a time until one is not zero, so that Stop comes once the voice can be
  // heard.
  while (std::all_of(first.begin(), first.end(), [](std::int16_t s) { return s == 0; })) {
    voice.AddInto(first, 22050, 1.0, 32000);
  }
  voice.Stop();
  const std::vector<std::int16_t> after = voice.TakeAllSamples();
  EXPECT_LT(after.size(), static_cast<std::size_t>(voice.voice_rate_hz() / 5))
      << "at most what was on its way when the key came";
  EXPECT_FALSE(voice.Speaking());
}

// What the card hears while the voice says a line over a held note, in
// buffers of 10 ms mixed as a front end does.
std::vector<std::int16_t> MixedOverANote(EspeakVoice& voice, double gain) {
  std::vector<std::int16_t> card;
  // The cap of ten seconds ends the loop even if the voice does not finish.
  while (voice.Speaking() && card.size() < 44100 * 10) {
    std::vector<std::int16_t> buffer(441, 3000);
    voice.AddInto(buffer, 44100, gain, 6000);
    card.insert(card.end(), buffer.begin(), buffer.end());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return card;
}

TEST(EspeakVoice, MixesIntoTheCardsSamplesAtTheCardsRateWithinTheLimit) {
  EspeakVoice voice;
  voice.Say("Y or N");
  const std::vector<std::int16_t> card = MixedOverANote(voice, 1.0);
  EXPECT_TRUE(
      std::all_of(card.begin(), card.end(), [](std::int16_t s) { return std::abs(s) <= 6000; }));
  // The held note is 3000, so a sample counts as voice when it lies more than 200 away from that.
  const auto voiced = std::count_if(card.begin(), card.end(),
                                    [](std::int16_t s) { return std::abs(s - 3000) > 200; });
  EXPECT_GT(voiced, 4410) << "a tenth of a second of voice or more heard over the note";
  EXPECT_LT(card.size(), 44100U * 3) << "and then it ends";

  voice.Say("Y or N");
  const std::vector<std::int16_t> muted = MixedOverANote(voice, 0.0);
  EXPECT_TRUE(std::all_of(muted.begin(), muted.end(), [](std::int16_t s) { return s == 3000; }))
      << "muted, the voice adds nothing";
}

}  // namespace
}  // namespace korindel::platform
