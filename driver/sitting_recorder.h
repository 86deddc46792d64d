#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/clock_steps.h"
#include "frontends/common/host_loop.h"
#include "machine/clock.h"
#include "machine/keyboard.h"
#include "machine/machine.h"

namespace korindel::driver {

// Writes a sitting down pass by pass of the host's loop, as a script a
// headless run plays again exactly: what the programs were given at each
// pass (the clock's reading, as steps in microseconds, a line for many
// passes; each key at the pass and the poll that took it, each seed of
// chance, each turn of the voice reading aloud, the close) and, every
// kPassesPerCheck passes and at the end, a checksum of the screen, so a
// replay that sees another screen says where. Keys and readings only: a
// sitting of hours stays small, and no player file goes into it.
class SittingRecorder final : public platform::PassObserver {
 public:
  static constexpr std::uint64_t kPassesPerCheck = 100;
  // Passes a line of clock steps holds at most.
  static constexpr std::size_t kPassesPerLine = 20;
  using LineOut = std::function<void(const std::string& line)>;

  // Records into the file; problem() says why when it cannot be written.
  SittingRecorder(const std::filesystem::path& file, const platform::HostLoop& loop);
  // Records into `out`, a line at a time.
  SittingRecorder(LineOut out, const platform::HostLoop& loop);
  const std::string& problem() const { return problem_; }

  void PassBegun(platform::Machine& machine, std::uint64_t pass) override;
  void Closing(std::uint64_t pass) override;
  // A key the machine's buffer took, now.
  void Key(platform::KeyPress key);
  // A seed of chance a program drew, now.
  void Seed(std::uint64_t seed);
  // The screen's checksum as a pass begins, after the clock's steps so far.
  void CheckNow(const platform::Machine& machine) { Check(machine); }
  // The clock's steps so far, written (a recording that stops between passes).
  void WriteSteps() { NamePass(); }
  // The programs ended (not closed): the screen they left.
  void Finish(const platform::Machine& machine);

  // Has the machine's keys and chance told to this recorder and the loop's passes.
  void Attach(platform::Machine& machine, platform::HostLoop& loop);

 private:
  void Begin();
  std::uint64_t PassNow() const { return loop_.passes() - first_pass_; }
  // Writes the clock's steps up to this pass: the next lines belong to it.
  void NamePass();
  void Check(const platform::Machine& machine);
  void Line(const std::string& text);
  void WriteKey(platform::KeyPress key);

  const platform::HostLoop& loop_;
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file_{nullptr, &std::fclose};
  LineOut out_;
  std::string problem_;
  std::uint64_t first_pass_ = 0;
  std::vector<ClockStep> steps_;                    // of the passes not yet written
  std::vector<platform::KeyPress> next_pass_keys_;  // came as the host slept
  int named_polls_ = 0;
  ReadingTrail trail_{0.0};
  platform::CalendarDate date_;
  bool voice_ = false;  // as the last voice step said
  const platform::Machine* machine_ = nullptr;
};

// The script line that gives the key, or a comment when the script
// language has no way to give it.
std::string ScriptLineForKey(platform::KeyPress key);

}  // namespace korindel::driver
