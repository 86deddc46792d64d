/*
 * Turns the steps of an exact script into a plan for each pass and plays the plans to the
 * programs. Sleep moves the replay on: it counts up pass_, sets the clock and the voice, and
 * starts the count of given keys again. PushKeys and PassBegun work from the plan of that same
 * pass, one handing out its keys, the other comparing the screen. A difference goes to Leave,
 * which keeps the reason and throws StopRunning; a recording that merely runs out throws it too,
 * with kUsedUp.
 */
#include "driver/replay_host.h"

#include <cmath>
#include <exception>
#include <limits>
#include <type_traits>

#include "driver/screen_checksum.h"
#include "machine/stop_running.h"

namespace korindel::driver {

RecordedSitting RecordedSitting::Of(const std::vector<ScriptStep>& steps) {
  RecordedSitting sitting;
  std::uint64_t pass = 0;
  int polls = 0;
  ReadingTrail trail(0.0);
  // Each pass up to `to` holds the last reading, then `to` its own.
  const auto reach = [&](std::uint64_t to, double reading_s) {
    if (sitting.readings_s.empty()) return;
    // With readings for passes 0 to 2 and `to` 5, resize fills 3 and 4 with the reading of 2, and
    // the new one lands at index 5. This relies on passes counting up: a smaller `to` would cut
    // readings off.
    sitting.readings_s.resize(to, sitting.readings_s.back());
    sitting.readings_s.push_back(reading_s);
  };
  for (const ScriptStep& step : steps) {
    std::visit(
        [&](const auto& action) {
          using Action = std::decay_t<decltype(action)>;
          if constexpr (std::is_same_v<Action, ExactStep>) {
            sitting.start_s = action.reading_s;
            sitting.start_date = action.date;
            sitting.readings_s = {action.reading_s};
            trail = ReadingTrail(action.reading_s);
          } else if constexpr (std::is_same_v<Action, PassStep>) {
            pass = action.pass;
            // Polls are counted anew in each pass, so keys with no polls line before them come at
            // its start.
            polls = 0;
            if (action.reading_s) trail = ReadingTrail(*action.reading_s);
            reach(pass, trail.reading_s());
          } else if constexpr (std::is_same_v<Action, ThenStep>) {
            for (const ClockStep& clock_step : action.steps) {
              // Each clock step is a pass of its own: after pass 7, three steps make 8, 9 and 10.
              trail.Take(clock_step);
              reach(++pass, trail.reading_s());
            }
            polls = 0;
          } else if constexpr (std::is_same_v<Action, DateStep>) {
            sitting.passes[pass].date = action.date;
          } else if constexpr (std::is_same_v<Action, PollsStep>) {
            polls = action.polls;
          } else if constexpr (std::is_same_v<Action, PressStep>) {
            for (const platform::KeyPress key : action.keys) {
              sitting.passes[pass].keys.emplace_back(polls, key);
            }
          } else if constexpr (std::is_same_v<Action, SeedStep>) {
            sitting.seeds.push_back(action.seed);
          } else if constexpr (std::is_same_v<Action, CheckStep>) {
            sitting.passes[pass].check = action.checksum;
          } else if constexpr (std::is_same_v<Action, FinishStep>) {
            sitting.passes[pass].finish = action.checksum;
          } else if constexpr (std::is_same_v<Action, CloseStep>) {
            sitting.passes[pass].close = true;
          } else if constexpr (std::is_same_v<Action, VoiceStep>) {
            sitting.passes[pass].voice = action.speaking;
          }
        },
        step.step);
    sitting.last_pass = pass;
  }
  return sitting;
}

ReplayHost::ReplayHost(RecordedSitting sitting)
    : sitting_(std::move(sitting)), clock_(sitting_.start_s, sitting_.start_date) {}

const RecordedSitting::Pass* ReplayHost::PlanOf(std::uint64_t pass) const {
  const auto found = sitting_.passes.find(pass);
  return found == sitting_.passes.end() ? nullptr : &found->second;
}

void ReplayHost::Sleep(platform::Machine& /*machine*/, int /*ms*/) {
  // The next pass begins with the clock's reading as the recording holds it.
  if (pass_ >= sitting_.last_pass) {
    const RecordedSitting::Pass* last = PlanOf(pass_);
    // A finish at the last pass means the recorded programs ended there, so programs that still
    // sleep have gone another way.
    if (last != nullptr && last->finish) Leave("the programs run on where the recorded ones ended");
    stop_ = Stop::kUsedUp;
    throw platform::StopRunning{};
  }
  ++pass_;
  keys_given_ = 0;
  if (pass_ < sitting_.readings_s.size()) {
    const double reading_s = sitting_.readings_s[pass_];
    // The step forward is measured before Set replaces the old reading, and Now_ms reports the sum
    // of these steps.
    elapsed_s_ += platform::ClockAhead(clock_.Now(), reading_s);
    clock_.Set(reading_s);
  }
  if (const RecordedSitting::Pass* plan = PlanOf(pass_)) {
    if (plan->date) clock_.SetDate(*plan->date);
    if (plan->voice) narrating_ = *plan->voice;
  }
}

// keys_given_ lasts through the pass, so TakeEvents and KeysWanted can both call this and no key
// is given twice. With keys at polls 0, 0 and 3, the first call gives two, and the third key waits
// until the loop has counted 3 empty polls.
void ReplayHost::PushKeys(platform::Machine& machine, int polls) {
  const RecordedSitting::Pass* plan = PlanOf(pass_);
  if (plan == nullptr) return;
  for (; keys_given_ < plan->keys.size() && plan->keys[keys_given_].first <= polls; ++keys_given_) {
    machine.keys().Push(plan->keys[keys_given_].second);
  }
}

void ReplayHost::TakeEvents(platform::HostLoop& /*loop*/, platform::Machine& machine) {
  PushKeys(machine, 0);
}

void ReplayHost::KeysWanted(platform::Machine& machine) {
  PushKeys(machine, loop_ != nullptr ? loop_->empty_polls() : 0);
}

bool ReplayHost::closing() const {
  const RecordedSitting::Pass* plan = PlanOf(pass_);
  return !standing_in_ && plan != nullptr && plan->close;
}

void ReplayHost::GiveFirstKeys(platform::Machine& machine) {
  // The highest int lets every key of pass 0 through at once, whatever its poll count.
  if (pass_ == 0) PushKeys(machine, std::numeric_limits<int>::max());
}

void ReplayHost::PassBegun(platform::Machine& machine, std::uint64_t pass) {
  // Plans are looked up by the host's own count, so a loop that counts otherwise would be compared
  // with the wrong pass.
  if (pass != pass_)
    Leave("the loop made pass " + std::to_string(pass) + " at the host's " + std::to_string(pass_));
  const RecordedSitting::Pass* plan = PlanOf(pass_);
  if (plan == nullptr) return;
  if (plan->check && *plan->check != ScreenChecksum(machine)) {
    Leave("the screen is not the one recorded there");
  }
  if (plan->close) closed_ = true;
}

std::uint64_t ReplayHost::SeedFor(std::uint64_t drawn) {
  // Seeds belong to no pass but are used up in order; after the last, a program keeps the seed it
  // drew.
  if (sitting_.seeds.empty()) return drawn;
  const std::uint64_t seed = sitting_.seeds.front();
  sitting_.seeds.pop_front();
  return seed;
}

void ReplayHost::ProgramsEnded(const platform::Machine& machine) {
  const RecordedSitting::Pass* plan = PlanOf(pass_);
  if (pass_ < sitting_.last_pass || plan == nullptr || !plan->finish) {
    failure_ =
        "the programs ended; the recording goes on to pass " + std::to_string(sitting_.last_pass);
  } else if (*plan->finish != ScreenChecksum(machine)) {
    failure_ = "the programs ended on another screen than the recorded one";
  } else {
    return;
  }
  // The right side is put together before it is assigned, so the reason set above ends the new
  // text. Nothing is thrown here, as the programs have already ended.
  failure_ = "the replay left the recording at pass " + std::to_string(pass_) + ", " +
             ReadingText(clock_.Now()).substr(0, 11) + ": " + failure_;
  stop_ = Stop::kLeft;
}

void ReplayHost::Leave(const std::string& why) {
  // Eleven characters keep the reading to hundredths: 08:15:30.250000 becomes 08:15:30.25.
  failure_ = "the replay left the recording at pass " + std::to_string(pass_) + ", " +
             ReadingText(clock_.Now()).substr(0, 11) + ": " + why;
  stop_ = Stop::kLeft;
  throw platform::StopRunning{};
}

}  // namespace korindel::driver
