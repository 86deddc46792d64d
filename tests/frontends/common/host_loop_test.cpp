// The one host loop under every front end, on simulated time: the pace of
// the answer line's blink in a window and headless, a held key's repeat,
// the sound device, the clock held for a pass and the picture's parts.
#include "frontends/common/host_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/answer_line.h"
#include "frontends/headless/headless_front_end.h"
#include "machine/screen_text.h"
#include "machine/text_output.h"
#include "speech/narrator.h"
#include "tests/support/simulated_host.h"

namespace korindel::platform {
namespace {

using testing::SimulatedHost;

constexpr double kTick_ms = 1000.0 / kTicksPerSecond;

// The moments (ms) the answer line's underscore was seen to turn while the
// program polled for a key, until Enter is typed at enter_ms.
struct Look {
  double at_ms;
  bool underscore;
};
std::vector<double> Turns(const std::vector<Look>& looks) {
  std::vector<double> turns;
  for (std::size_t i = 1; i < looks.size(); ++i) {
    if (looks[i].underscore != looks[i - 1].underscore) turns.push_back(looks[i].at_ms);
  }
  return turns;
}
double CycleMs(const std::vector<double>& turns) {
  return 2 * (turns.back() - turns.front()) / static_cast<double>(turns.size() - 1);
}
bool UnderscoreShown(const Machine& machine) {
  return ScreenRow(machine.video(), 4)[9] == '_';
}
void ReadAnswerAt(Machine& machine) {
  TextOutput text(machine);
  text.ShowCursor(false);
  text.Locate(5, 10);
  common::ReadAnswer(machine, text, 1, "YyNn");
}

constexpr double kWatched_ms = 3000.0;

std::vector<double> TurnsInAWindow(double late_ms) {
  SimulatedHost host;
  host.late_ms = late_ms;
  HostLoop loop(host);
  Machine machine(loop);
  std::vector<Look> looks;
  host.keys_wanted = [&](Machine& m) { looks.push_back({host.Now_ms(), UnderscoreShown(m)}); };
  host.At(kWatched_ms, [](HostLoop& l, Machine& m) { l.Type(m, {.scan = 28, .character = 13}); });
  ReadAnswerAt(machine);
  return Turns(looks);
}

class Watcher final : public HeadlessDirector {
 public:
  explicit Watcher(HeadlessFrontEnd& front_end) : front_end_(front_end) {}
  void Tick(Machine& /*machine*/) override {}
  void KeysWanted(Machine& machine) override {
    const double now_ms = front_end_.virtual_clock().elapsed() * 1000.0;
    looks.push_back({now_ms, UnderscoreShown(machine)});
    if (now_ms >= kWatched_ms) machine.keys().Push({.scan = 28, .character = 13});
  }
  std::vector<Look> looks;

 private:
  HeadlessFrontEnd& front_end_;
};

TEST(HostLoop, TheUnderscoreBlinksAtThePcsPaceInAWindowUnderLoadAndHeadless) {
  // 61 polls a cycle at the PC's 122 a second: half a second.
  constexpr double kCycle_ms = 61 * 1000.0 / 122.0;
  HeadlessFrontEnd headless;
  Watcher watcher(headless);
  headless.set_director(&watcher);
  Machine machine(headless);
  ReadAnswerAt(machine);
  const std::vector<double> headless_turns = Turns(watcher.looks);
  ASSERT_GE(headless_turns.size(), 8u);
  const double headless_cycle_ms = CycleMs(headless_turns);

  struct Case {
    const char* name;
    double late_ms;
  };
  for (const Case& test : {Case{"a window that wakes on time", 0.0},
                           Case{"a window on a loaded machine, every sleep 20 ms late", 20.0}}) {
    const std::vector<double> turns = TurnsInAWindow(test.late_ms);
    ASSERT_GE(turns.size(), 8u) << test.name;
    const double cycle_ms = CycleMs(turns);
    EXPECT_NEAR(cycle_ms, kCycle_ms, kTick_ms) << test.name;
    // The window and a headless run are one machine: the same blink, within a tick.
    EXPECT_NEAR(cycle_ms, headless_cycle_ms, kTick_ms) << test.name;
  }
  EXPECT_NEAR(headless_cycle_ms, kCycle_ms, kTick_ms);
}

TEST(HostLoop, AWindowSleepsThroughTheAnswerLinesHalvesAndWakesForItsTurns) {
  SimulatedHost host;
  HostLoop loop(host);
  Machine machine(loop);
  host.At(kWatched_ms, [](HostLoop& l, Machine& m) { l.Type(m, {.scan = 28, .character = 13}); });
  ReadAnswerAt(machine);
  // Two turns a cycle, six cycles: a dozen sleeps or so, not one a tick (55).
  EXPECT_LT(host.sleeps, 20);
  EXPECT_GE(host.sleeps, 10);
}

TEST(HostLoop, AHeldKeyRepeatsAtThePcsPaceAndALateRepeatIsNotMadeUp) {
  // The PC's keyboard: the first repeat after half a second, then 10.9 a second.
  static constexpr KeyPress kDown{.scan = 80, .character = 0};
  struct Case {
    const char* name;
    double busy_ms;  // the program busy, not waiting, once it has the first repeat
    double release_ms;
    std::size_t keys;
  };
  const std::vector<Case> cases = {
      // 0 (the press), 500, 592, 684, 775, 867, 959: released at 1000.
      {"held a second", 0.0, 1000.0, 7},
      // 0 and 500, then a single repeat when the stall ends at 2500, none
      // for the twenty that fell due meanwhile; let go before the next.
      {"the program busy for two seconds while held", 2000.0, 2550.0, 3},
  };
  for (const Case& test : cases) {
    SimulatedHost host;
    HostLoop loop(host);
    Machine machine(loop);
    host.At(0.0, [](HostLoop& l, Machine& m) {
      l.Type(m, kDown);
      l.Hold(1, kDown, 0.0);
    });
    host.At(test.release_ms, [](HostLoop& l, Machine&) { l.Release(1); });
    std::vector<KeyPress> keys;
    bool stalled = false;
    while (host.Now_ms() < 1500.0 + test.busy_ms) {
      if (const auto key = machine.PollKey()) {
        keys.push_back(*key);
      } else if (!stalled && test.busy_ms > 0 && keys.size() == 2) {
        stalled = true;
        host.Busy(test.busy_ms);
        loop.Idle(machine);
      } else {
        loop.WaitForKey(machine);
      }
    }
    EXPECT_EQ(keys.size(), test.keys) << test.name;
    for (const KeyPress key : keys) EXPECT_EQ(key, kDown) << test.name;
  }
}

TEST(HostLoop, TheSoundDeviceIsOpenOnlyWhileATuneSoundsAndGetsTheTunesLength) {
  SimulatedHost host;
  HostLoop loop(host);
  Machine machine(loop);
  loop.Idle(machine);
  EXPECT_FALSE(host.sound_out.open());  // nothing sounds yet
  machine.Play("MB T120 O4 L8 CDEC");   // four eighths at 120 quarters a minute: a second
  loop.Idle(machine);
  EXPECT_TRUE(host.sound_out.open());
  bool closed_after_the_tune = false;
  while (host.Now_ms() < 4000.0) {
    loop.Idle(machine);
    if (host.Now_ms() > 1100.0 && !host.sound_out.open()) closed_after_the_tune = true;
  }
  EXPECT_TRUE(closed_after_the_tune);
  EXPECT_FALSE(host.sound_out.open());
  // The tune's second of sound, give or take the lead; the silence after it never sent.
  const double sent_s = static_cast<double>(host.sound_out.samples_sent) / SoundOut::kSampleRate_hz;
  EXPECT_GT(sent_s, 0.95);
  EXPECT_LT(sent_s, 1.1);
}

TEST(HostLoop, TheMachinesClockHoldsItsReadingForAPass) {
  SimulatedHost host(10 * 3600.0);
  HostLoop loop(host);
  Machine machine(loop);
  loop.Idle(machine);
  const double read_s = machine.precise_time();
  host.Busy(500.0);  // the program works for half a second without a pass
  EXPECT_EQ(machine.precise_time(), read_s);
  EXPECT_EQ(machine.Timer(), TickTime(read_s));
  loop.Idle(machine);
  EXPECT_GE(machine.precise_time(), read_s + 0.5);
}

TEST(HostLoop, ACursorTurnShowsOneCellAndANewScreenTheWhole) {
  SimulatedHost host;
  HostLoop loop(host);
  Machine machine(loop);
  TextOutput text(machine);
  text.Locate(3, 5);
  text.ShowCursor(true);
  loop.WaitForKey(machine);
  ASSERT_FALSE(host.shown.empty());
  const PixelRect whole{0, 0, 640, 400};
  EXPECT_EQ(host.shown.front(), whole);
  host.shown.clear();
  while (host.Now_ms() < 1000.0) loop.WaitForKey(machine);
  // The cursor blinks 3.75 times a second: its cell alone, each turn.
  ASSERT_GE(host.shown.size(), 6u);
  for (const PixelRect& part : host.shown) EXPECT_EQ(part, (PixelRect{32, 32, 8, 16}));
  host.shown.clear();
  text.Print("A");
  loop.WaitForKey(machine);
  ASSERT_FALSE(host.shown.empty());
  EXPECT_EQ(host.shown.front(), whole);
  loop.RedrawAll();
  host.shown.clear();
  loop.WaitForKey(machine);
  ASSERT_FALSE(host.shown.empty());
  EXPECT_EQ(host.shown.front(), whole);
}

// A voice that says one line at a time and is still saying it until stopped.
class HeldVoice final : public SpeechEngine {
 public:
  void Say(std::string_view line) override {
    said.emplace_back(line);
    speaking = true;
  }
  void Stop() override {
    speaking = false;
    ++stops;
  }
  bool Speaking() const override { return speaking; }
  std::vector<std::string> said;
  bool speaking = false;
  int stops = 0;
};

TEST(HostLoop, AKeyStopsTheVoiceAtOnceAndASilentHostSaysNothing) {
  for (const bool sound_on : {true, false}) {
    SimulatedHost host;
    host.voice = sound_on;
    HostLoop loop(host);
    Machine machine(loop);
    HeldVoice voice;
    Narrator narrator(voice, true);
    loop.set_narrator(&narrator);
    TextOutput text(machine);
    text.Locate(5, 10);
    text.Print("Please type in your Name");
    text.Locate(7, 10);
    text.Print("F1 for Help");
    host.At(500.0, [](HostLoop& l, Machine& m) { l.Type(m, {.scan = 75, .character = 0}); });
    while (host.Now_ms() < 2000.0) {
      if (!machine.PollKey()) loop.WaitForKey(machine);
    }
    if (!sound_on) {
      EXPECT_TRUE(voice.said.empty()) << "the sound is off";
      continue;
    }
    // The first line was being said when the key came: stopped, and the
    // rest of the screen never said.
    ASSERT_EQ(voice.said.size(), 1u);
    EXPECT_EQ(voice.said.front(), "Please type in your Name");
    EXPECT_GE(voice.stops, 1);
    EXPECT_FALSE(voice.speaking);
  }
}

TEST(HostLoop, HeadlessAPollPauseStandsForTheTicksPolls) {
  HeadlessFrontEnd headless;
  Machine machine(headless);
  // One tick of virtual time a pass: 122 / 18.2 polls, rounded.
  EXPECT_EQ(machine.PollPause(31), 7);
  EXPECT_EQ(machine.PollPause(3), 3);
  EXPECT_EQ(machine.PollPause(1), 1);
}

}  // namespace
}  // namespace korindel::platform

namespace korindel::platform {
namespace {

// A host that stands in for a few passes at readings of its own, as the
// replay of a chapter's first part does, and shows no picture.
class StandInHost final : public Host {
 public:
  explicit StandInHost(std::vector<double> readings_s) : readings_s_(std::move(readings_s)) {
    clock_.Set(readings_s_.front());
  }
  double Now_ms() const override { return 0.0; }
  const Clock& time_of_day() const override { return clock_; }
  bool time_moves_by_itself() const override { return false; }
  void Sleep(Machine& /*machine*/, int /*ms*/) override { clock_.Set(readings_s_[++given_]); }
  double longest_sleep_ms() const override { return 1000.0; }
  void TakeEvents(HostLoop& /*loop*/, Machine& /*machine*/) override {}
  bool given_all() const override { return given_ + 1 >= readings_s_.size(); }
  bool shows_pictures() const override { return false; }

 private:
  std::vector<double> readings_s_;
  std::size_t given_ = 0;
  VirtualClock clock_;
};

// The programs' clock after a stand-in: it carries on from the stand-in's
// last reading, not from the own host's time of day hours later, in a
// window and headless alike; and the picture is shown whole again.
TEST(StandIn, TheClockCarriesOnFromTheStandInsLastReading) {
  SimulatedHost window(20 * 3600.0);
  HeadlessFrontEnd headless(21 * 3600.0);
  struct Case {
    const char* name;
    HostLoop& loop;
  };
  HostLoop window_loop(window);
  for (const Case& c : {Case{"window", window_loop}, Case{"headless", headless}}) {
    SCOPED_TRACE(c.name);
    Machine machine(c.loop);
    StandInHost stand_in({600.0, 600.5, 601.0});
    c.loop.StandIn(stand_in);
    EXPECT_TRUE(c.loop.standing_in());
    std::vector<double> readings;
    for (int pass = 0; pass < 6; ++pass) {
      machine.Idle();
      readings.push_back(machine.precise_time());
    }
    EXPECT_FALSE(c.loop.standing_in());
    EXPECT_EQ(readings[0], 600.5);
    EXPECT_EQ(readings[1], 601.0);
    // Then the own host's passes, each a little later than the one before.
    for (std::size_t i = 2; i < readings.size(); ++i) {
      EXPECT_GT(readings[i], readings[i - 1]);
      EXPECT_LT(readings[i], 602.0);
    }
  }
  EXPECT_FALSE(window.shown.empty());
}

}  // namespace
}  // namespace korindel::platform
