#include "common/underscore_blink.h"

namespace korindel::common {

UnderscoreBlink::Write UnderscoreBlink::BeforePoll() {
  Write write = counter_ == 0 ? Write::kUnderscore : Write::kNothing;
  ++counter_;
  if (counter_ == kWipedAtPoll) write = Write::kSpace;
  if (counter_ >= kCyclePolls) counter_ = 0;
  return write;
}

int UnderscoreBlink::PollsUntilChange() const {
  // The next poll that writes finds the counter at 0 (the underscore) or
  // at 30 (the space); from 31 on the counter runs to 61 and starts again.
  if (counter_ == 0) return 1;
  if (counter_ < kWipedAtPoll) return kWipedAtPoll - counter_;
  return kCyclePolls - counter_ + 1;
}

}  // namespace korindel::common
