#include "frontends/common/sound_feed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "frontends/headless/headless_front_end.h"
#include "machine/machine.h"

namespace korindel::platform {
namespace {

constexpr int kRate = 44100;
constexpr std::int16_t kHeight = 10000;
constexpr double kStep_s = 0.005;
// T120 L8: a quarter of a second a note, of which normal music sounds 7/8.
constexpr double kNoteSounds_s = 0.25 * 7 / 8;
constexpr double kNoteRests_s = 0.25 / 8;
// The wave eases in and out over a millisecond.
constexpr double kEase_s = 0.0011;

// A sound card that plays what it is sent, and silence when it has none,
// at its own pace: drain 1 keeps time with the clock, more runs fast.
struct Device {
  double drain = 1.0;
  bool open = false;
  int opened = 0;
  std::deque<std::int16_t> queue;
  std::vector<std::int16_t> heard;
  double owed_samples = 0.0;
  std::vector<double> sent_at_s;  // elapsed seconds of each sending

  void Play(double seconds) {
    owed_samples += seconds * kRate * drain;
    for (; owed_samples >= 1.0; owed_samples -= 1.0) {
      if (open && !queue.empty()) {
        heard.push_back(queue.front());
        queue.pop_front();
      } else {
        heard.push_back(0);
      }
    }
  }
};

struct Played {
  Device device;
  std::vector<std::optional<double>> next_pump_s;
};

// Plays a background tune for the seconds given, a step at a time: the
// device plays, then the feed is asked what to send.
Played PlayTune(double start_s, double drain, double seconds) {
  HeadlessFrontEnd front_end(start_s);
  Machine machine(front_end);
  SoundFeed feed(kRate);
  Played run;
  run.device.drain = drain;
  machine.Play("MB T120 O4 L8 CDEC");
  for (double elapsed_s = 0.0; elapsed_s < seconds; elapsed_s += kStep_s) {
    front_end.virtual_clock().Advance(kStep_s);
    run.device.Play(kStep_s);
    const double clock_s = machine.precise_time();
    const auto step =
        feed.Pump(machine.speaker(), clock_s, static_cast<double>(run.device.queue.size()) / kRate,
                  kHeight, false);
    if (step.open_device) {
      run.device.open = true;
      ++run.device.opened;
    }
    if (!step.samples.empty()) {
      EXPECT_TRUE(run.device.open);
      run.device.queue.insert(run.device.queue.end(), step.samples.begin(), step.samples.end());
      run.device.sent_at_s.push_back(elapsed_s);
    }
    if (step.close_device) {
      EXPECT_TRUE(run.device.queue.empty());
      run.device.open = false;
    }
    run.next_pump_s.push_back(feed.NextPump_s(machine.speaker(), clock_s, false));
  }
  return run;
}

// Stretches of sound in what the device played, as [first, end) sample indices.
std::vector<std::pair<std::size_t, std::size_t>> SoundRuns(const std::vector<std::int16_t>& heard) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    if (heard[i] == 0) continue;
    if (!runs.empty() && runs.back().second == i) {
      runs.back().second = i + 1;
    } else {
      runs.emplace_back(i, i + 1);
    }
  }
  return runs;
}

double Seconds(std::size_t samples) {
  return static_cast<double>(samples) / kRate;
}

// A device that keeps time hears the four notes and rests as the tune
// lays them out, a lead after the clock, also across midnight.
TEST(SoundFeed, ADeviceThatKeepsTimeHearsEveryNoteAndRestAtItsLengthSoonAfterTheClock) {
  for (const double start_s : {10 * 3600.0, kSecondsPerDay - 0.4}) {
    SCOPED_TRACE(start_s);
    const Played run = PlayTune(start_s, 1.0, 1.5);
    const auto runs = SoundRuns(run.device.heard);
    ASSERT_EQ(runs.size(), 4u);
    for (std::size_t note = 0; note < runs.size(); ++note) {
      const double sounds_s = Seconds(runs[note].second - runs[note].first);
      EXPECT_NEAR(sounds_s, kNoteSounds_s + kEase_s / 2, kEase_s) << "note " << note;
      if (note > 0) {
        EXPECT_NEAR(Seconds(runs[note].first - runs[note - 1].second), kNoteRests_s, kEase_s);
      }
    }
    // From the note on the machine clock to the card: the lead and a step.
    EXPECT_GE(Seconds(runs.front().first), SoundFeed::kLead_s - kStep_s);
    EXPECT_LE(Seconds(runs.front().first), SoundFeed::kLead_s + kStep_s);
    EXPECT_EQ(run.device.opened, 1);
  }
}

// A card that plays faster than the clock runs dry again and again: the
// sound comes late by a moment, never twice.
TEST(SoundFeed, ADeviceThatRunsDryHearsNothingTwice) {
  for (const double drain : {1.1, 1.5}) {
    SCOPED_TRACE(drain);
    const Played run = PlayTune(10 * 3600.0, drain, 1.5);
    std::size_t sounding = 0;
    for (const auto& [first, end] : SoundRuns(run.device.heard)) sounding += end - first;
    EXPECT_GE(Seconds(sounding), 4 * kNoteSounds_s);
    // Each time the card runs dry inside a note the wave eases in again.
    EXPECT_LE(Seconds(sounding), 4 * (kNoteSounds_s + kEase_s) + 0.01);
  }
}

// Once the tune is over nothing more is sent, the device is let go after
// a second of silence, and the feed asks for no more calls.
TEST(SoundFeed, SilenceIsNeverSentAndTheDeviceIsLetGoAfterASecond) {
  const Played run = PlayTune(10 * 3600.0, 1.0, 3.0);
  const double tune_end_s = 4 * 0.25;
  ASSERT_FALSE(run.device.sent_at_s.empty());
  EXPECT_LE(run.device.sent_at_s.back(), tune_end_s + SoundFeed::kLead_s);
  EXPECT_FALSE(run.device.open);
  const std::size_t steps_to_close =
      static_cast<std::size_t>((tune_end_s + SoundFeed::kCloseAfter_s + 0.1) / kStep_s);
  ASSERT_LT(steps_to_close, run.next_pump_s.size());
  EXPECT_FALSE(run.next_pump_s[steps_to_close].has_value());
  // While the tune plays the feed wants a call every few milliseconds.
  EXPECT_EQ(run.next_pump_s[10], SoundFeed::kFeedEvery_s);
}

TEST(SoundFeed, AClosedFeedOpensTheDeviceAMomentBeforeAToneAndNotForSilence) {
  HeadlessFrontEnd front_end(10 * 3600.0);
  Machine machine(front_end);
  SoundFeed feed(kRate);
  const double clock_s = machine.precise_time();
  EXPECT_FALSE(feed.Pump(machine.speaker(), clock_s, 0.0, kHeight, false).open_device);
  EXPECT_FALSE(feed.NextPump_s(machine.speaker(), clock_s, false).has_value());
  machine.Play("MB T120 L8 P8 C");  // a quarter of a second of rest, then a note
  const auto next_s = feed.NextPump_s(machine.speaker(), clock_s, false);
  ASSERT_TRUE(next_s.has_value());
  EXPECT_NEAR(*next_s, 0.25 - SoundFeed::kOpenAhead_s, 0.001);
  EXPECT_FALSE(feed.Pump(machine.speaker(), clock_s, 0.0, kHeight, false).open_device);
  EXPECT_FALSE(feed.Pump(machine.speaker(), clock_s + 0.2, 0.0, kHeight, true).open_device);
  EXPECT_TRUE(feed.Pump(machine.speaker(), clock_s + 0.16, 0.0, kHeight, false).open_device);
}

// A program may pause with a tone beyond hearing: that is silence too.
TEST(SoundFeed, OnlyAToneThatCanBeHeardOpensTheDevice) {
  const struct {
    double frequency_hz;
    bool opens;
  } cases[] = {{440.0, true}, {15000.0, true}, {32767.0, false}, {20000.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency_hz);
    HeadlessFrontEnd front_end(10 * 3600.0);
    Machine machine(front_end);
    SoundFeed feed(kRate);
    machine.Sound(c.frequency_hz, kTicksPerSecond);  // a second, in the foreground
    const double during_s = machine.precise_time() - 0.5;
    EXPECT_EQ(feed.Pump(machine.speaker(), during_s, 0.0, kHeight, false).open_device, c.opens);
    EXPECT_EQ(feed.NextPump_s(machine.speaker(), during_s, false).has_value(), c.opens);
  }
}

}  // namespace
}  // namespace korindel::platform
