#include "frontends/common/square_wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace korindel::platform {
namespace {

constexpr int kRate = 44100;
constexpr std::int16_t kHeight = 10000;

std::vector<std::int16_t> Render(SquareWave& wave, const std::vector<ToneSegment>& tones,
                                 double from_s, double length_s) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(length_s * kRate));
  wave.Render(tones, from_s, kHeight, samples);
  return samples;
}

// Runs of samples on one side of zero, between the first and last index.
std::vector<int> HalfWaves(const std::vector<std::int16_t>& samples, std::size_t first,
                           std::size_t last) {
  std::vector<int> runs;
  int run = 0;
  for (std::size_t i = first; i < last; ++i) {
    if (i > first && (samples[i] > 0) != (samples[i - 1] > 0)) {
      runs.push_back(run);
      run = 0;
    }
    ++run;
  }
  return runs;
}

TEST(SquareWave, ANoteIsAFullSquareWaveAtItsFrequency) {
  SquareWave wave(kRate);
  const auto samples = Render(wave, {{100.0, 1.0, 441.0}}, 100.0, 1.0);
  int crossings = 0;
  for (std::size_t i = 1000; i < samples.size(); ++i) {
    EXPECT_EQ(std::abs(samples[i]), kHeight) << i;
    if ((samples[i] > 0) != (samples[i - 1] > 0)) ++crossings;
  }
  // 441 Hz: 882 half-waves a second, less the first thousand samples.
  EXPECT_NEAR(crossings, 882 * (kRate - 1000) / kRate, 2);
}

TEST(SquareWave, NotesJoinWithoutACutHalfWave) {
  // Joins at moments that fall in the middle of a half-wave.
  const std::vector<ToneSegment> tones = {
      {10.0, 0.0123, 523.25}, {10.0123, 0.0171, 659.25}, {10.0294, 0.0133, 783.99}};
  SquareWave wave(kRate);
  const auto samples = Render(wave, tones, 10.0, 0.0427);
  const int shortest_half_wave = static_cast<int>(kRate / 783.99 / 2);
  const auto runs = HalfWaves(samples, 100, samples.size() - 100);
  ASSERT_GT(runs.size(), 20u);
  for (std::size_t i = 1; i < runs.size(); ++i) {  // the first run is cut by the window
    EXPECT_GE(runs[i], shortest_half_wave) << "half-wave " << i;
  }
}

TEST(SquareWave, RestsAreSilentAndSoundEasesInAndOut) {
  const std::vector<ToneSegment> tones = {{0.0, 0.1, 440.0}, {0.2, 0.1, 440.0}};
  SquareWave wave(kRate);
  const auto samples = Render(wave, tones, 0.0, 0.3);
  const auto ease = static_cast<std::size_t>(SquareWave::kEase_s * kRate) + 1;
  for (std::size_t i = static_cast<std::size_t>(0.1 * kRate) + ease;
       i < static_cast<std::size_t>(0.2 * kRate); ++i) {
    EXPECT_EQ(samples[i], 0) << i;
  }
  // No step bigger than the ease allows where the sound stops or starts.
  for (const double edge_s : {0.1, 0.2}) {
    const auto at = static_cast<std::size_t>(edge_s * kRate);
    for (std::size_t i = at - ease; i < at + ease; ++i) {
      const int step = std::abs(samples[i] - samples[i - 1]);
      if (step > kHeight) continue;  // the wave's own turn, at full height or less
      EXPECT_LE(std::abs(std::abs(samples[i]) - std::abs(samples[i - 1])), kHeight / 40) << i;
    }
  }
}

TEST(SquareWave, ThePhaseCarriesOverFromOneStretchToTheNext) {
  const std::vector<ToneSegment> tones = {{0.0, 1.0, 300.0}};
  SquareWave whole(kRate);
  const auto once = Render(whole, tones, 0.0, 0.2);
  SquareWave pieces(kRate);
  auto first = Render(pieces, tones, 0.0, 0.1);
  const auto second = Render(pieces, tones, 0.1, 0.1);
  first.insert(first.end(), second.begin(), second.end());
  EXPECT_EQ(first, once);
}

TEST(SquareWave, ToneBeyondHearingIsSilence) {
  SquareWave wave(kRate);
  const auto samples = Render(wave, {{0.0, 1.0, 32767.0}}, 0.0, 0.1);
  for (const std::int16_t sample : samples) ASSERT_EQ(sample, 0);
}

}  // namespace
}  // namespace korindel::platform
