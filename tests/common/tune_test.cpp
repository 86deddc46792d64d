// A tune is its strings played one after another, each carrying on the
// music state the one before left; queued, it plays on in the background
// while the program goes on.
#include "common/tune.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/test_machine.h"

namespace korindel::common {
namespace {

std::vector<platform::ToneSegment> Heard(const platform::Machine& machine, double from_s) {
  return machine.speaker().SegmentsBetween(from_s, machine.precise_time() + 60);
}

TEST(Tune, ItsStringsSoundAsOneStringOfThemAllWould) {
  struct Case {
    Tune tune;
    std::string_view whole;
    std::size_t notes;
  };
  const Case cases[] = {
      {{{"t120o2l8c", "d", "e"}}, "t120o2l8cde", 3},  // octave, length and tempo carry on
      {{{"t150l4o3c", "", "d"}}, "t150l4o3cd", 2},    // an unused string is nothing
      {{{"l16o4ab"}}, "l16o4ab", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whole);
    testing::TestMachine by_tune, by_string;
    const double start_s = by_tune.machine.precise_time();
    PlayTune(by_tune.machine, c.tune);
    by_string.machine.Play(c.whole);
    const std::vector<platform::ToneSegment> heard = Heard(by_tune.machine, start_s);
    EXPECT_EQ(heard.size(), c.notes);
    EXPECT_EQ(heard, Heard(by_string.machine, start_s));
  }
}

TEST(Tune, TheThirdStringIsPlayedToo) {
  testing::TestMachine m;
  const double start_s = m.machine.precise_time();
  PlayTune(m.machine, Tune{{"t120o2l8c", "d", "e"}});
  const std::vector<platform::ToneSegment> heard = Heard(m.machine, start_s);
  ASSERT_EQ(heard.size(), 3u);
  // c, d and e of one octave: two and four semitones up.
  EXPECT_NEAR(heard[1].frequency_hz / heard[0].frequency_hz, std::pow(2.0, 2.0 / 12), 0.01);
  EXPECT_NEAR(heard[2].frequency_hz / heard[0].frequency_hz, std::pow(2.0, 4.0 / 12), 0.01);
}

TEST(Tune, QueuedItGoesOnAtOnceAndStillSoundsWhole) {
  const Tune tune{{"t120o2l2c", "d", "e"}};  // three half notes: three seconds
  testing::TestMachine played, queued;
  const double start_s = played.machine.precise_time();
  PlayTune(played.machine, tune);
  QueueTune(queued.machine, tune);
  EXPECT_GT(played.machine.precise_time(), start_s + 1.0);
  EXPECT_EQ(queued.machine.precise_time(), start_s);
  EXPECT_EQ(Heard(queued.machine, start_s).size(), 3u);
}

}  // namespace
}  // namespace korindel::common
