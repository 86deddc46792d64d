#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/script.h"
#include "frontends/headless/headless_front_end.h"
#include "state/handoff_block.h"

namespace korindel::driver {

// Plays a script against a program while it waits: feeds its keys, watches
// the screen, writes dumps. Stops the run by throwing platform::StopRunning.
class ScriptDirector final : public platform::HeadlessDirector {
 public:
  enum class Stop { kNone, kEnd, kClosed, kScriptUsedUp, kFailed };
  // Virtual time a program may run on, once the script is used up, without
  // asking for a key.
  static constexpr double kRunOnLimit_s = 600.0;
  // Programs that may start one after another without a single wait.
  static constexpr int kStartsWithoutWaiting = 1000;

  ScriptDirector(const std::vector<ScriptStep>& steps, platform::VirtualClock& clock,
                 const state::HandoffBlock& handoff, std::filesystem::path output_directory,
                 std::function<void(std::string_view)> print);

  void Tick(platform::Machine& machine) override;
  void KeysWanted(platform::Machine& machine) override;
  // Tells whether the voice reading aloud is still speaking, for the
  // script's listen steps.
  void set_voice(std::function<bool()> speaking) { voice_speaking_ = std::move(speaking); }
  // Heard before each program starts. Between two programs the last
  // screen of the one that ended is still there to be seen.
  void ProgramStarting(platform::Machine& machine);
  // The programs have ended: what is left of the script looks at the last
  // screen, and waits no longer.
  void FinishAfterPrograms(platform::Machine& machine);

  // The seed to give a program that drew `drawn` from the clock: the
  // script's next seed step not yet given, or `drawn` when none is left.
  std::uint64_t SeedFor(std::uint64_t drawn);

  Stop stop() const { return stop_; }
  const std::string& failure() const { return failure_; }
  // Records a failure that did not come from a step.
  void Fail(std::string message);

 private:
  bool Perform(const ScriptStep& step, platform::Machine& machine);
  void Advance(platform::Machine& machine);
  void DeliverKey(platform::Machine& machine);
  [[noreturn]] void FailStep(const ScriptStep& step, const std::string& message);
  [[noreturn]] void StopWith(Stop stop);
  bool KeysTaken(platform::Machine& machine) const;
  void Dump(const ScriptStep& step, const DumpStep& dump, platform::Machine& machine);

  const std::vector<ScriptStep>& steps_;
  platform::VirtualClock& clock_;
  const state::HandoffBlock& handoff_;
  std::filesystem::path output_directory_;
  std::function<void(std::string_view)> print_;

  std::size_t next_step_ = 0;
  std::function<bool()> voice_speaking_;
  std::size_t next_seed_step_ = 0;  // where to look for the next seed step
  bool step_begun_ = false;
  double step_started_s_ = 0.0;
  std::optional<std::uint64_t> checked_generation_;  // screen last seen by a wait

  std::deque<platform::KeyPress> pending_keys_;
  double pace_s_ = 0.0;
  std::optional<double> last_key_s_;

  bool programs_done_ = false;
  std::optional<double> used_up_at_s_;
  int starts_without_waiting_ = 0;
  int programs_started_ = 0;
  Stop stop_ = Stop::kNone;
  std::string failure_;
};

}  // namespace korindel::driver
