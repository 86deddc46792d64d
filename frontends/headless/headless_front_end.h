#pragma once

#include "frontends/common/host.h"
#include "frontends/common/host_loop.h"
#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::platform {

// What acts while a headless program waits: a script, or a test.
class HeadlessDirector {
 public:
  virtual ~HeadlessDirector() = default;
  // Virtual time has just moved on by one tick.
  virtual void Tick(Machine& machine) = 0;
  // The program asked for a key and the queue was empty.
  virtual void KeysWanted(Machine& machine) = 0;
};

// The host of a headless run: no picture and no sound, and a virtual clock
// that moves one tick of the PC's timer each time the loop sleeps, however
// long the sleep was meant to be, so a replay is the same every time.
class VirtualTickHost : public Host {
 public:
  static constexpr double kTick_s = 1.0 / kTicksPerSecond;

  VirtualTickHost(double start_seconds_since_midnight, HeadlessDirector* director)
      : virtual_clock_(start_seconds_since_midnight), director_(director) {}

  double Now_ms() const override { return virtual_clock_.elapsed() * 1000.0; }
  const Clock& time_of_day() const override { return virtual_clock_; }
  bool time_moves_by_itself() const override { return false; }
  void Sleep(Machine& machine, int /*ms*/) override;
  double longest_sleep_ms() const override { return kTick_s * 1000.0; }
  void TakeEvents(HostLoop& /*loop*/, Machine& /*machine*/) override {}
  void KeysWanted(Machine& machine) override;
  bool shows_pictures() const override { return false; }

 protected:
  VirtualClock virtual_clock_;
  HeadlessDirector* director_;  // not owned; may be absent
  long long ticks_ = 0;
};

// A front end with no window: the one host loop over a virtual tick host.
// The tests' front end and a headless run share it, so a test's keys
// replay as a script.
class HeadlessFrontEnd final : private VirtualTickHost, public HostLoop {
 public:
  using VirtualTickHost::kTick_s;

  explicit HeadlessFrontEnd(double start_seconds_since_midnight = 12 * 3600.0,
                            HeadlessDirector* director = nullptr)
      : VirtualTickHost(start_seconds_since_midnight, director),
        HostLoop(static_cast<Host&>(*this)) {}

  void set_director(HeadlessDirector* director) { director_ = director; }
  VirtualClock& virtual_clock() { return virtual_clock_; }
  // Every tick that has passed since the front end was made.
  long long ticks() const { return ticks_; }
};

}  // namespace korindel::platform
