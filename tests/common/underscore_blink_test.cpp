#include "common/underscore_blink.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/pc_polls.h"

namespace korindel::common {
namespace {

// Two cycles of the answer line's loop: the underscore written before the
// 1st and 62nd poll, wiped before the 31st and 92nd.
TEST(UnderscoreBlink, WritesAtTheFirstAndThirtyFirstPollOfEverySixtyOne) {
  UnderscoreBlink blink;
  std::string writes;
  for (int poll = 1; poll <= 122; ++poll) {
    switch (blink.BeforePoll()) {
      case UnderscoreBlink::Write::kUnderscore:
        writes += "_" + std::to_string(poll) + " ";
        break;
      case UnderscoreBlink::Write::kSpace:
        writes += "." + std::to_string(poll) + " ";
        break;
      case UnderscoreBlink::Write::kNothing:
        break;
    }
  }
  EXPECT_EQ(writes, "_1 .31 _62 .92 ");
}

// From any poll of the cycle, the polls until the next turn write nothing
// until the last of them.
TEST(UnderscoreBlink, ThePollsUntilTheNextTurnMissNoTurn) {
  UnderscoreBlink blink;
  for (int poll = 0; poll < 2 * UnderscoreBlink::kCyclePolls; ++poll) {
    UnderscoreBlink ahead = blink;
    const int until = ahead.PollsUntilChange();
    ASSERT_GE(until, 1);
    for (int k = 1; k < until; ++k) {
      ASSERT_EQ(ahead.BeforePoll(), UnderscoreBlink::Write::kNothing) << poll << " + " << k;
    }
    EXPECT_NE(ahead.BeforePoll(), UnderscoreBlink::Write::kNothing) << poll;
    blink.BeforePoll();
  }
}

// A pause in a window counts the PC's polls at its pace, one at least and
// never more than were asked for.
TEST(PcPolls, APauseStandsForThePollsThePcMadeInItsTime) {
  struct Case {
    double elapsed_s;
    int most;
    int polls;
  };
  for (const Case& test : {Case{0.0, 30, 1}, Case{0.004, 30, 1}, Case{0.25, 31, 31},
                           Case{0.1, 31, 12}, Case{1.0, 30, 30}, Case{0.5, 0, 1}}) {
    EXPECT_EQ(platform::PcPollsIn(test.elapsed_s, test.most), test.polls)
        << test.elapsed_s << " s, at most " << test.most;
  }
}

}  // namespace
}  // namespace korindel::common
