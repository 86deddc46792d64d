/*
 * Plays tunes, tones and beeps on a machine with a virtual clock and checks when each call
 * returns, how many notes still wait and which sounds fall in a stretch of time. That clock is the
 * shared state: a foreground call moves it on by waiting, while a background tune leaves it alone
 * until IdleFor or a later wait. The expected moments are the tune's own arithmetic: a quarter
 * note at tempo 120 lasts 0.5 s and, with normal articulation, sounds for seven eighths of it,
 * 0.4375 s.
 */
#include "machine/music/speaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontends/headless/headless_front_end.h"
#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::platform {
namespace {

// The headless front end moves its virtual clock one tick a wait.
constexpr double kTick_s = HeadlessFrontEnd::kTick_s;

class SpeakerTest : public ::testing::Test {
 protected:
  // Noon by default, far enough from midnight that no tune here reaches it; a derived fixture
  // passes another start.
  explicit SpeakerTest(double start_s = 12 * 3600.0) : front_end_(start_s), machine_(front_end_) {}

  double elapsed_s() { return front_end_.virtual_clock().elapsed(); }
  // The call returned on the first tick at or after the moment it waited for.
  void ExpectReturnedAt(double moment_s) {
    // The clock moves in whole ticks, so a wait for 0.9375 s ends at the 18th tick, 0.989 s. The
    // 1e-9 allows for rounding in the summed ticks.
    EXPECT_GE(elapsed_s(), moment_s - 1e-9);
    EXPECT_LT(elapsed_s(), moment_s + kTick_s);
  }
  void IdleFor(double seconds) {
    // Runs over to the next whole tick: 0.55 s takes 11 ticks, about 0.604 s.
    const double until = elapsed_s() + seconds;
    while (elapsed_s() < until - 1e-9) machine_.Idle();
  }

  HeadlessFrontEnd front_end_;
  // Built from front_end_, so it must stay declared after it: members are built in that order and
  // destroyed in reverse.
  Machine machine_;
};

TEST_F(SpeakerTest, ForegroundReturnsAtTheStartOfTheLastSilentPart) {
  machine_.Play("t120o2l4cd");
  ExpectReturnedAt(0.5 + 0.4375);
  EXPECT_EQ(machine_.QueuedNotes(), 0);
}

// ml lets the note sound for its whole length, which leaves no silent part to skip.
TEST_F(SpeakerTest, ForegroundLegatoReturnsAtTheEndOfTheNote) {
  machine_.Play("mlo2l4a");
  ExpectReturnedAt(0.5);
}

// A written pause is not the gap after a note: a takes 0.5 s, p4 another 0.5 s, and the call waits
// for both.
TEST_F(SpeakerTest, ForegroundEndingInAPauseWaitsForThePause) {
  machine_.Play("o2l4ap4");
  ExpectReturnedAt(1.0);
}

TEST_F(SpeakerTest, ModeCommandsAloneDoNotWait) {
  machine_.Play("t180l4");
  EXPECT_EQ(front_end_.ticks(), 0);
}

TEST_F(SpeakerTest, BackgroundReturnsAtOnceAndTheCountFollowsTheClock) {
  machine_.Play("mbt120l4cdef");
  EXPECT_EQ(front_end_.ticks(), 0);
  // One note plays; three wait behind it.
  EXPECT_EQ(machine_.QueuedNotes(), 3);
  // By now d plays, and e and f wait.
  IdleFor(0.55);
  EXPECT_EQ(machine_.QueuedNotes(), 2);
  // Past 1.5 s, where f starts: it still sounds, but the note being played is not counted.
  IdleFor(1.0);
  EXPECT_EQ(machine_.QueuedNotes(), 0);
}

TEST_F(SpeakerTest, APauseCountsAsANote) {
  machine_.Play("mbcp4d");
  EXPECT_EQ(machine_.QueuedNotes(), 2);
}

// mf goes back to the foreground, yet d starts only after both queued notes, at 1.0 s.
TEST_F(SpeakerTest, ForegroundNotesFollowTheBackgroundQueue) {
  machine_.Play("mbo2l4cc");
  machine_.Play("mfd");
  ExpectReturnedAt(1.0 + 0.4375);
}

TEST_F(SpeakerTest, WaitUntilQuietReturnsWhenTheTuneHasSounded) {
  machine_.Play("mbt120l4cdef");
  machine_.WaitUntilQuiet();
  ExpectReturnedAt(1.5 + 0.4375);
  EXPECT_EQ(machine_.QueuedNotes(), 0);
}

TEST_F(SpeakerTest, WaitUntilQuietWithNothingQueuedReturnsAtOnce) {
  machine_.WaitUntilQuiet();
  EXPECT_EQ(front_end_.ticks(), 0);
}

// Sixteen normal notes are 32 items: they fit beside nothing else. Each
// further note needs two more places, so the twentieth waits until seven
// items (three notes and the fourth's sound) have played.
TEST_F(SpeakerTest, APlayThatOverfillsTheQueueWaitsForRoom) {
  machine_.Play("mbt120l4" + std::string(16, 'c'));
  EXPECT_EQ(front_end_.ticks(), 0);
  // Twenty notes make 40 items. With seven over, the eighth is playing and takes no place, so 32
  // are left to wait.
  machine_.Play(std::string(4, 'c'));
  ExpectReturnedAt(3 * 0.5 + 0.4375);
  EXPECT_EQ(machine_.QueuedNotes(), 16);
}

TEST_F(SpeakerTest, LegatoNotesAreOneItemEach) {
  // One note plays and 32 wait, which fills the queue; the 34th gets its place when the first ends
  // at 0.5 s.
  machine_.Play("mbmlt120l4" + std::string(33, 'c'));
  EXPECT_EQ(front_end_.ticks(), 0);
  machine_.Play("c");
  ExpectReturnedAt(0.5);
}

TEST_F(SpeakerTest, ABadStringPlaysUpToTheBadCharacter) {
  const auto notes = machine_.speaker().Play(machine_, "o2l4ax");
  ASSERT_EQ(notes.size(), 1u);
  ExpectReturnedAt(0.4375);
}

struct ToneCase {
  const char* name;
  double duration_ticks;
  double sounding_s;
};

class SpeakerSound : public SpeakerTest, public ::testing::WithParamInterface<ToneCase> {};

// The return falls on a tick even when the tone's end does not: half a tick sounds for 0.027 s,
// but the call ends at 0.055 s. Zero ticks wait for nothing.
TEST_P(SpeakerSound, BlocksForItsTicks) {
  const NoteEvent tone = machine_.speaker().Sound(machine_, 440.0, GetParam().duration_ticks);
  EXPECT_NEAR(tone.sounding_s, GetParam().sounding_s, 1e-9);
  ExpectReturnedAt(GetParam().sounding_s);
}

INSTANTIATE_TEST_SUITE_P(Ticks, SpeakerSound,
                         ::testing::Values(ToneCase{"OneTick", 1, kTick_s},
                                           ToneCase{"FiveTicks", 5, 5 * kTick_s},
                                           ToneCase{"OneSecond", 18.2, 1.0},
                                           ToneCase{"HalfATick", 0.5, 0.5 * kTick_s},
                                           ToneCase{"Nothing", 0, 0.0}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Ten one-tick tones take ten ticks, not a rounding error more.
TEST_F(SpeakerTest, OneTickTonesTakeOneIdleEach) {
  for (int hz = 100; hz <= 1000; hz += 100) machine_.Sound(hz, 1);
  EXPECT_EQ(front_end_.ticks(), 10);
}

// c holds its full 0.5 s, silence included, before the one-second tone starts.
TEST_F(SpeakerTest, SoundWaitsBehindTheBackgroundQueue) {
  machine_.Play("mbo2l4c");
  machine_.Sound(440, 18.2);
  ExpectReturnedAt(1.5);
}

TEST_F(SpeakerTest, BeepIsAQuarterSecondAt800Hz) {
  const double start_s = machine_.precise_time();
  machine_.Beep();
  ExpectReturnedAt(Speaker::kBeepDuration_s);
  // The window is wider than the beep, so 0.25 is the beep's own length and not a cut.
  const auto segments = machine_.speaker().SegmentsBetween(start_s, start_s + 1.0);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_DOUBLE_EQ(segments[0].frequency_hz, 800.0);
  EXPECT_NEAR(segments[0].duration_s, 0.25, 1e-9);
}

TEST_F(SpeakerTest, SegmentsLeaveOutSilenceAndAreCutToTheWindow) {
  const double start_s = machine_.precise_time();
  // a sounds from 0 to 0.4375 s, the pause runs from 0.5 to 1.0 s, and b follows.
  machine_.Play("mbo2l4ap4b");
  const Speaker& speaker = machine_.speaker();
  const auto all = speaker.SegmentsBetween(start_s, start_s + 2.0);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NEAR(all[0].start_s, start_s, 1e-9);
  EXPECT_NEAR(all[0].duration_s, 0.4375, 1e-9);
  EXPECT_DOUBLE_EQ(all[0].frequency_hz, 440.0);
  EXPECT_NEAR(all[1].start_s, start_s + 1.0, 1e-9);
  EXPECT_NEAR(all[1].frequency_hz, 493.883, 1e-3);

  const auto cut = speaker.SegmentsBetween(start_s + 0.1, start_s + 0.2);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_NEAR(cut[0].start_s, start_s + 0.1, 1e-9);
  EXPECT_NEAR(cut[0].duration_s, 0.1, 1e-9);
  EXPECT_TRUE(speaker.SegmentsBetween(start_s + 0.5, start_s + 0.9).empty());
}

TEST_F(SpeakerTest, SegmentsThatAreLongOverAreDropped) {
  const double start_s = machine_.precise_time();
  machine_.Play("o2l4a");
  IdleFor(ToneSchedule::kKeptAfterEnd_s + 1.0);
  // A pause adds to the schedule but makes no sound, so an empty result means that the old note is
  // gone.
  machine_.Play("mbp4");
  EXPECT_TRUE(machine_.speaker().SegmentsBetween(start_s, start_s + 1.0).empty());
}

// The clock starts 0.3 s before midnight, so the tunes run across it.
class SpeakerAtMidnight : public SpeakerTest {
 protected:
  SpeakerAtMidnight() : SpeakerTest(kSecondsPerDay - 0.3) {}
};

TEST_F(SpeakerAtMidnight, TheCountRunsOnPastMidnight) {
  machine_.Play("mbt120l4cdef");
  // Twenty ticks bring the tune to about 1.1 s: e plays and f waits, while the clock reads about
  // 0.8 s.
  IdleFor(1.05);
  EXPECT_LT(machine_.precise_time(), 1.0);
  EXPECT_EQ(machine_.QueuedNotes(), 1);
}

TEST_F(SpeakerAtMidnight, ForegroundWaitsAcrossMidnight) {
  machine_.Play("o2l2a");
  ExpectReturnedAt(0.875);
}

TEST_F(SpeakerAtMidnight, SegmentsAcrossMidnightKeepTheirClockTimes) {
  const double start_s = machine_.precise_time();
  machine_.Play("mbo2mll2a");
  // The window ends at 0.5 s, a smaller number than its start of 86399.7 s, and is taken to run
  // into the next day.
  const auto segments =
      machine_.speaker().SegmentsBetween(start_s, std::fmod(start_s + 0.8, kSecondsPerDay));
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_NEAR(segments[0].start_s, start_s, 1e-9);
  EXPECT_NEAR(segments[0].duration_s, 0.8, 1e-9);
  // The note lasts until 0.7 s past midnight, so a window wholly on the new day finds it too.
  const auto after = machine_.speaker().SegmentsBetween(0.1, 0.2);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_NEAR(after[0].start_s, 0.1, 1e-9);
}

TEST_F(SpeakerTest, PlayStateCarriesOverFromOneCallToTheNext) {
  machine_.Play("mbt60o1l8ms");
  const PlayState& state = machine_.speaker().play_state();
  EXPECT_EQ(state.tempo, 60);
  EXPECT_EQ(state.octave, 1);
  EXPECT_EQ(state.length, 8);
  EXPECT_EQ(state.articulation, Articulation::kStaccato);
  EXPECT_TRUE(state.background);
}

}  // namespace
}  // namespace korindel::platform
