#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "driver/script.h"
#include "frontends/common/host.h"
#include "frontends/common/host_loop.h"
#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::driver {

// A sitting recorded pass by pass, read into what each pass gave the
// programs and what the screen was there.
struct RecordedSitting {
  struct Pass {
    std::optional<platform::CalendarDate> date;
    std::vector<std::pair<int, platform::KeyPress>> keys;  // after that many empty polls
    std::optional<std::uint64_t> check;
    std::optional<std::uint64_t> finish;
    bool close = false;
    std::optional<bool> voice;  // the voice from this pass on
  };
  double start_s = 0.0;
  platform::CalendarDate start_date;
  // The clock's reading held at each pass; [0] at the start.
  std::vector<double> readings_s;
  std::map<std::uint64_t, Pass> passes;  // what else came at a pass; 0: before the first
  std::deque<std::uint64_t> seeds;
  std::uint64_t last_pass = 0;

  // The steps of a script that starts with exact.
  static RecordedSitting Of(const std::vector<ScriptStep>& steps);
};

// Plays a recorded sitting to the programs pass by pass: at each pass the
// clock holds the reading the window's did and the keys come at the same
// pass and poll, so the programs do the same on any machine at any load.
// It never sleeps. At each checksum it looks at the screen; the first that
// differs stops the run and says where.
class ReplayHost : public platform::Host, public platform::PassObserver {
 public:
  enum class Stop { kNone, kUsedUp, kLeft };

  explicit ReplayHost(RecordedSitting sitting);
  // The loop that runs on this host, for its count of empty polls.
  void set_loop(const platform::HostLoop* loop) { loop_ = loop; }

  double Now_ms() const override { return elapsed_s_ * 1000.0; }
  const platform::Clock& time_of_day() const override { return clock_; }
  // Its clock holds each pass's reading as recorded, to the last bit.
  bool time_moves_by_itself() const override { return false; }
  void Sleep(platform::Machine& machine, int ms) override;
  double longest_sleep_ms() const override { return 1000.0; }
  void TakeEvents(platform::HostLoop& loop, platform::Machine& machine) override;
  void KeysWanted(platform::Machine& machine) override;
  bool closing() const override;
  std::optional<bool> narrating() const override { return narrating_; }
  bool given_all() const override { return standing_in_ && pass_ >= sitting_.last_pass; }
  bool shows_pictures() const override { return false; }
  // Nothing of a replay is heard: it shows no picture either.
  bool voice_heard() const override { return false; }

  // Plays the first part of a sitting for the loop's own host, which
  // carries on from where the recording ends: a recorded close is not
  // acted on.
  void StandIn() { standing_in_ = true; }
  // Gives the keys that were in the buffer when the recording began.
  void GiveFirstKeys(platform::Machine& machine);

  void PassBegun(platform::Machine& machine, std::uint64_t pass) override;

  // The seed to give a program that drew `drawn`: the recording's next.
  std::uint64_t SeedFor(std::uint64_t drawn);
  // The programs ended: they must end where the recording's did.
  void ProgramsEnded(const platform::Machine& machine);

  Stop stop() const { return stop_; }
  // Why the replay left the recording, when it did.
  const std::string& failure() const { return failure_; }
  bool closed() const { return closed_; }

 private:
  const RecordedSitting::Pass* PlanOf(std::uint64_t pass) const;
  void PushKeys(platform::Machine& machine, int polls);
  [[noreturn]] void Leave(const std::string& why);

  RecordedSitting sitting_;
  const platform::HostLoop* loop_ = nullptr;
  platform::VirtualClock clock_;
  double elapsed_s_ = 0.0;
  std::uint64_t pass_ = 0;
  std::size_t keys_given_ = 0;  // of this pass
  bool closed_ = false;
  bool narrating_ = false;  // no voice step: never
  bool standing_in_ = false;
  Stop stop_ = Stop::kNone;
  std::string failure_;
};

}  // namespace korindel::driver
