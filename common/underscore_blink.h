#pragma once

namespace korindel::common {

// The answer line's underscore, counted in keyboard polls: written before
// the first poll of every cycle of 61 and wiped before the 31st, so it
// shows for 30 polls and is hidden for 31.
class UnderscoreBlink {
 public:
  enum class Write { kNothing, kUnderscore, kSpace };

  static constexpr int kWipedAtPoll = 31;
  static constexpr int kCyclePolls = 61;

  // Counts one poll, and says what goes at the cursor before it.
  Write BeforePoll();
  // Polls to come until the next one that writes, that one included: a
  // pause may stand for that many and miss no turn of the underscore.
  int PollsUntilChange() const;

 private:
  int counter_ = 0;
};

}  // namespace korindel::common
