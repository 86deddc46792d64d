#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "frontends/common/host.h"
#include "frontends/common/host_loop.h"
#include "machine/clock.h"

namespace korindel::testing {

// A sound device that keeps what it is given and plays it out as the
// simulated time goes by.
class SimulatedSound final : public platform::SoundOut {
 public:
  bool available() const override { return true; }
  bool muted() const override { return false; }
  std::int16_t amplitude() const override { return 10000; }
  bool open() const override { return open_; }
  double queued_s() const override { return open_ ? queued_s_ : 0.0; }
  bool Open() override { return open_ = true; }
  void Queue(std::span<const std::int16_t> samples) override {
    queued_s_ += static_cast<double>(samples.size()) / kSampleRate_hz;
    for (const std::int16_t sample : samples) {
      if (sample == 0) ++silent_samples;
    }
    samples_sent += samples.size();
  }
  void Close() override {
    open_ = false;
    queued_s_ = 0.0;
  }
  void Played(double seconds) { queued_s_ = std::max(0.0, queued_s_ - seconds); }

  std::size_t samples_sent = 0;
  std::size_t silent_samples = 0;

 private:
  bool open_ = false;
  double queued_s_ = 0.0;
};

// A host that sleeps as a window does, on simulated time: a sleep lasts
// what the loop asked for (plus any lateness the test sets, as a loaded
// machine wakes late), unless one of the test's events falls due first.
// So the window's behaviour is tested fast, and never on the wall clock.
class SimulatedHost final : public platform::Host {
 public:
  using Event = std::function<void(platform::HostLoop&, platform::Machine&)>;

  explicit SimulatedHost(double start_s = 12 * 3600.0) : time_of_day_(start_s) {}

  double Now_ms() const override { return now_ms_; }
  const platform::Clock& time_of_day() const override { return time_of_day_; }
  double longest_sleep_ms() const override { return 24.0 * 3600 * 1000; }
  void Sleep(platform::Machine& /*machine*/, int ms) override {
    ++sleeps;
    double until_ms = now_ms_ + ms + late_ms;
    if (!events_.empty()) until_ms = std::min(until_ms, std::max(now_ms_, events_.front().at_ms));
    MoveTo(until_ms);
  }
  void TakeEvents(platform::HostLoop& loop, platform::Machine& machine) override {
    while (!events_.empty() && events_.front().at_ms <= now_ms_) {
      const Event event = events_.front().event;
      events_.pop_front();
      event(loop, machine);
    }
  }
  void KeysWanted(platform::Machine& machine) override {
    if (keys_wanted) keys_wanted(machine);
  }
  void Show(const platform::ScreenImage& picture, const platform::PixelRect& changed) override {
    shown.push_back(changed);
    last_picture = picture;
  }
  platform::SoundOut* sound() override { return &sound_out; }
  bool voice_heard() const override { return voice; }
  bool closing() const override { return closed; }

  // An event of the host (a key, a key let go) at a moment of its time.
  void At(double at_ms, Event event) {
    events_.push_back({at_ms, std::move(event)});
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Timed& a, const Timed& b) { return a.at_ms < b.at_ms; });
  }
  // Time passing outside the loop: the program busy with work of its own.
  void Busy(double ms) { MoveTo(now_ms_ + ms); }

  std::function<void(platform::Machine&)> keys_wanted;
  double late_ms = 0.0;
  bool voice = true;    // the sound is on: the voice can be heard
  bool closed = false;  // the window was closed
  int sleeps = 0;
  std::vector<platform::PixelRect> shown;
  platform::ScreenImage last_picture;
  SimulatedSound sound_out;

 private:
  struct Timed {
    double at_ms;
    Event event;
  };
  void MoveTo(double until_ms) {
    if (until_ms <= now_ms_) return;
    const double seconds = (until_ms - now_ms_) / 1000.0;
    time_of_day_.Advance(seconds);
    sound_out.Played(seconds);
    now_ms_ = until_ms;
  }

  double now_ms_ = 0.0;
  platform::VirtualClock time_of_day_;
  std::deque<Timed> events_;
};

}  // namespace korindel::testing
