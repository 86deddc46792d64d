/*
 * Plays a script's steps against running programs, one step after another, until one has to wait.
 * Tick, KeysWanted and ProgramStarting lead into Advance, which hands the current step to Perform
 * and moves on while it reports the step done. Typed keys do not go to the machine at once: they
 * queue in pending_keys_, and DeliverKey passes them on as the program asks. Stopping is by
 * exception, with the reason kept in stop_ and failure_ for the caller to read afterwards.
 * FinishAfterPrograms comes last, once no program is left to make time pass.
 */
#include "driver/script_director.h"

#include <cstdio>
#include <memory>
#include <type_traits>

#include "driver/png_file.h"
#include "driver/script_runner.h"
#include "frontends/common/picture_scaling.h"
#include "machine/code_page_437.h"
#include "machine/screen_image.h"
#include "machine/screen_text.h"
#include "machine/stop_running.h"

namespace korindel::driver {
namespace {

// Times compared after sums of many ticks.
constexpr double kTimeSlack_s = 1e-6;

// A directory that cannot be created is not reported here but shows as the file failing to open.
// Writing in items of one byte makes fwrite's result a byte count, so a short write gives false,
// and empty content counts as written.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"),
                                                                &std::fclose);
  return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

// One digit a pixel and one line a row, so a value of 3 is written as '3'. The extra column in the
// reserved size is for the newline.
std::string PixelLines(const platform::VideoMemory& video) {
  std::string out;
  out.reserve(static_cast<std::size_t>((platform::VideoMemory::kWidth + 1) *
                                       platform::VideoMemory::kHeight));
  for (int y = 0; y < platform::VideoMemory::kHeight; ++y) {
    for (int x = 0; x < platform::VideoMemory::kWidth; ++x) {
      out += static_cast<char>('0' + video.pixel(x, y));
    }
    out += '\n';
  }
  return out;
}

std::string Quoted(std::string_view cp437) {
  return "\"" + platform::CodePage437ToUtf8(cp437) + "\"";
}

// "%g" drops trailing zeros, so 600.0 reads "600" and 0.5 reads "0.5" in messages.
std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

}  // namespace

// The steps, the clock and the hand-off block are kept by reference and must outlive the director.
// The directory and the print function are its own.
ScriptDirector::ScriptDirector(const std::vector<ScriptStep>& steps, platform::VirtualClock& clock,
                               const state::HandoffBlock& handoff,
                               std::filesystem::path output_directory,
                               std::function<void(std::string_view)> print)
    : steps_(steps),
      clock_(clock),
      handoff_(handoff),
      output_directory_(std::move(output_directory)),
      print_(std::move(print)) {}

void ScriptDirector::Tick(platform::Machine& machine) {
  starts_without_waiting_ = 0;
  Advance(machine);
  // Before the script is used up there is no time to measure from, so a long wait or sleep never
  // counts as running on.
  if (used_up_at_s_ && clock_.elapsed() - *used_up_at_s_ > kRunOnLimit_s) {
    Fail("the script is used up and the program ran on for " + SecondsText(kRunOnLimit_s) +
         " virtual seconds without asking for a key");
    StopWith(Stop::kFailed);
  }
}

void ScriptDirector::KeysWanted(platform::Machine& machine) {
  starts_without_waiting_ = 0;
  Advance(machine);
  DeliverKey(machine);
  // Looked at after DeliverKey, so a key just handed over still lets the program go on. A key held
  // back by the pace stays in pending_keys_ and keeps the run alive too.
  if (used_up_at_s_ && pending_keys_.empty() && machine.keys().empty()) {
    StopWith(Stop::kScriptUsedUp);
  }
}

void ScriptDirector::ProgramStarting(platform::Machine& machine) {
  // Tick and KeysWanted set the count back to 0, so only starts with neither between them add up:
  // the 1001st in a row fails the run.
  if (++starts_without_waiting_ > kStartsWithoutWaiting) {
    Fail("the programs keep ending without waiting for a key or the clock");
    StopWith(Stop::kFailed);
  }
  // Before the first program there is no screen of an earlier one to look at, so the script does
  // not move until the second start.
  if (programs_started_++ > 0) Advance(machine);
}

void ScriptDirector::FinishAfterPrograms(platform::Machine& machine) {
  // Set before Advance, so that Perform settles waits, sleeps and listens at once. No more ticks
  // will come to finish a step that answers false.
  programs_done_ = true;
  try {
    Advance(machine);
  } catch (const platform::StopRunning&) {
    // An "end" or a failure: what it means is in stop().
  }
}

std::uint64_t ScriptDirector::SeedFor(std::uint64_t drawn) {
  // Seeds have their own place in the script, apart from next_step_. With the steps type, seed 7,
  // wait, seed 9, the first draw gets 7, the second 9 and the third its own seed back, whichever
  // step is being played.
  for (; next_seed_step_ < steps_.size(); ++next_seed_step_) {
    if (const auto* seed = std::get_if<SeedStep>(&steps_[next_seed_step_].step)) {
      ++next_seed_step_;
      return seed->seed;
    }
  }
  return drawn;
}

void ScriptDirector::Fail(std::string message) {
  // Replaces an earlier failure and stop reason, unlike StopWith, which keeps the first reason it
  // finds.
  failure_ = std::move(message);
  stop_ = Stop::kFailed;
}

void ScriptDirector::Advance(platform::Machine& machine) {
  while (next_step_ < steps_.size()) {
    const ScriptStep& step = steps_[next_step_];
    if (!step_begun_) {
      step_begun_ = true;
      step_started_s_ = clock_.elapsed();
      // A new wait must look at the screen even if it has not changed since the last wait looked.
      // Otherwise two waits for texts on the same screen would leave the second one waiting for a
      // change.
      checked_generation_.reset();
    }
    if (!Perform(step, machine)) return;
    ++next_step_;
    step_begun_ = false;
  }
  // Set once, by the call that finishes the last step. Later calls must not move it, or the run-on
  // limit would never be reached.
  if (!used_up_at_s_) used_up_at_s_ = clock_.elapsed();
}

bool ScriptDirector::KeysTaken(platform::Machine& machine) const {
  // Both queues count: a key that has left pending_keys_ may still lie unread in the machine's
  // buffer.
  return pending_keys_.empty() && machine.keys().empty();
}

// True means the step is done and Advance goes on to the next. False means it is tried again at
// the next call, with the time still counted from when the step began.
bool ScriptDirector::Perform(const ScriptStep& step, platform::Machine& machine) {
  const double waited_s = clock_.elapsed() - step_started_s_;
  return std::visit(
      [&](const auto& action) -> bool {
        using Action = std::decay_t<decltype(action)>;
        if constexpr (std::is_same_v<Action, WaitStep>) {
          if (programs_done_) {
            if (!pending_keys_.empty())
              FailStep(step, "the programs ended before taking every key");
            if (!platform::ScreenShows(machine.video(), action.text)) {
              FailStep(step, Quoted(action.text) + " is not on the screen, and no program runs");
            }
            return true;
          }
          if (KeysTaken(machine)) {
            // Reading the screen costs; look again only when it has changed.
            const std::uint64_t generation = machine.video().generation();
            if (checked_generation_ != generation) {
              checked_generation_ = generation;
              if (platform::ScreenShows(machine.video(), action.text)) return true;
            }
          }
          // Tested after the look at the screen, so a text that appears just as time runs out is
          // still found. Until the keys are taken the screen is not looked at, hence the two
          // messages.
          if (waited_s > action.limit_s + kTimeSlack_s) {
            FailStep(step, KeysTaken(machine)
                               ? Quoted(action.text) + " is not on the screen after " +
                                     SecondsText(action.limit_s) + " virtual seconds"
                               : "the program did not take the keys typed within " +
                                     SecondsText(action.limit_s) + " virtual seconds");
          }
          return false;
        } else if constexpr (std::is_same_v<Action, SleepStep>) {
          if (programs_done_) {
            // No program is left to move the clock, so the sleep moves it itself.
            clock_.Advance(action.duration_s);
            return true;
          }
          return waited_s + kTimeSlack_s >= action.duration_s;
        } else if constexpr (std::is_same_v<Action, PressStep>) {
          if (action.ahead) {
            // A full buffer loses the rest, as on the PC.
            for (const platform::KeyPress& key : action.keys) machine.keys().Push(key);
          } else {
            // The step is done as soon as the keys are queued. An expect straight after it sees
            // the screen before they are taken; a wait between lets the program take them first.
            pending_keys_.insert(pending_keys_.end(), action.keys.begin(), action.keys.end());
          }
          return true;
        } else if constexpr (std::is_same_v<Action, PaceStep>) {
          pace_s_ = action.pace_s;
          return true;
        } else if constexpr (std::is_same_v<Action, ExpectStep>) {
          if (!platform::ScreenShows(machine.video(), action.text)) {
            FailStep(step, Quoted(action.text) + " is not on the screen");
          }
          return true;
        } else if constexpr (std::is_same_v<Action, DumpStep>) {
          Dump(step, action, machine);
          return true;
        } else if constexpr (std::is_same_v<Action, HandoffStep>) {
          print_(HandoffLine(handoff_.bytes()) + "\n");
          return true;
        } else if constexpr (std::is_same_v<Action, SeedStep>) {
          return true;  // given when a program draws its seed, see SeedFor
        } else if constexpr (std::is_same_v<Action, ListenStep>) {
          // With no voice set there is nothing to hear, and the step does not wait for the keys
          // either.
          if (programs_done_ || !voice_speaking_) return true;
          if (KeysTaken(machine) && !voice_speaking_()) return true;
          if (waited_s > action.limit_s + kTimeSlack_s) {
            FailStep(step, "the voice was still speaking after " + SecondsText(action.limit_s) +
                               " virtual seconds");
          }
          return false;
        } else if constexpr (std::is_same_v<Action, ExactStep> ||
                             std::is_same_v<Action, PassStep> || std::is_same_v<Action, ThenStep> ||
                             std::is_same_v<Action, DateStep> ||
                             std::is_same_v<Action, PollsStep> ||
                             std::is_same_v<Action, CheckStep> ||
                             std::is_same_v<Action, FinishStep> ||
                             std::is_same_v<Action, VoiceStep>) {
          return true;  // a recording pass by pass is played by its own replay
        } else {
          // A step type added to the variant without a branch above stops the build here.
          static_assert(std::is_same_v<Action, CloseStep> || std::is_same_v<Action, EndStep>);
          // StopWith throws past the increment in Advance, so the step is counted as done here.
          ++next_step_;
          StopWith(std::is_same_v<Action, CloseStep> ? Stop::kClosed : Stop::kEnd);
        }
      },
      step.step);
}

void ScriptDirector::Dump(const ScriptStep& step, const DumpStep& dump,
                          platform::Machine& machine) {
  const platform::VideoMemory& video = machine.video();
  std::string bytes;
  switch (dump.kind) {
    case DumpKind::kScreenText:
      bytes = platform::ScreenAsUtf8(video);
      break;
    case DumpKind::kShot: {
      const platform::ScreenImage picture = platform::RenderScreen(
          video, machine.graphics().palette(), machine.graphics().background());
      bytes = EncodePng(
          dump.width == 0 ? picture : platform::ScaledPicture(picture, dump.width, dump.height));
    } break;
    case DumpKind::kPixels:
      // FailStep does not return, so the pixels are read only in a graphics mode.
      if (!video.graphics()) FailStep(step, "the screen is in a text mode, not the graphics mode");
      bytes = PixelLines(video);
      break;
  }
  const std::filesystem::path path = output_directory_ / dump.name;
  if (!WriteFile(path, bytes)) FailStep(step, "cannot write " + path.string());
}

// Gives at most one key a call. With a pace of 0.5, after a key at 10.0 a request at 10.3 gets
// nothing and one at 10.5 gets the next. The first key has no earlier one to wait for. A key the
// buffer refuses stays at the front, and the pace still counts from the last one accepted.
void ScriptDirector::DeliverKey(platform::Machine& machine) {
  if (pending_keys_.empty()) return;
  const double now_s = clock_.elapsed();
  if (last_key_s_ && now_s - *last_key_s_ + kTimeSlack_s < pace_s_) return;
  if (!machine.keys().Push(pending_keys_.front())) return;
  pending_keys_.pop_front();
  last_key_s_ = now_s;
}

void ScriptDirector::FailStep(const ScriptStep& step, const std::string& message) {
  Fail("line " + std::to_string(step.line) + ": " + EscapedForTerminal(step.source) + ": " +
       EscapedForTerminal(message));
  StopWith(Stop::kFailed);
}

void ScriptDirector::StopWith(Stop stop) {
  // After Fail the reason is already kFailed and stays so. The throw is what ends the program, so
  // nothing after a call to this runs.
  if (stop_ == Stop::kNone) stop_ = stop;
  throw platform::StopRunning{};
}

}  // namespace korindel::driver
