// The fire and the walls: what stops the footprints, what a flame does at
// the one point that feels it, the extinguisher's charges, and the fire's
// clock across midnight, and a window that sleeps between its steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/chapter_run.h"
#include "common/program.h"
#include "common/program_services.h"
#include "episode1/chapter_one.h"
#include "episode1/cottage_game.h"
#include "episode1/fire_clock.h"
#include "machine/screen_text.h"
#include "state/handoff_block.h"
#include "tests/episode1/cottage_harness.h"
#include "tests/support/sleeping_front_end.h"

namespace korindel::episode1 {
namespace {

using testing::Enter;

constexpr int kMagenta = 2;

// A flame at the point 4 left of and 4 below the footprints' corner, and
// the next fire step due at once.
void FlameAtTheContactPoint(CottageHarness& h) {
  h.machine().graphics().Pset({h.figure().x - 4, h.figure().y + 4}, kMagenta);
  h.state().fire_due_s = h.machine().Timer() - 1;
  h.state().fire_x = 120;  // far from the figure, so the new ring cannot reach it
  h.state().fire_y = 30;
}

TEST(Walls, TheHallWallStopsTheFigureWithABlipAndAnOpenedDoorLetsItThrough) {
  CottageHarness h;
  h.EnterDirectly();
  h.WalkTo({145, 70});
  h.Step(Facing::kUp);
  EXPECT_EQ(h.figure(), (platform::Point{145, 70}));
  EXPECT_EQ(h.state().facing, Facing::kUp);
  h.Press('O');
  EXPECT_TRUE(h.state().doors.living_room);
  h.Step(Facing::kUp);
  EXPECT_EQ(h.figure(), (platform::Point{145, 65}));
}

TEST(Walls, TheFrontDoorGapLeadsOut) {
  CottageHarness h;
  h.EnterDirectly();
  EXPECT_EQ(h.figure(), (platform::Point{230, 75}));
  EXPECT_EQ(h.Step(Facing::kRight), std::nullopt);
  EXPECT_EQ(h.Step(Facing::kRight), WayOut::kFrontDoor);
}

TEST(Fire, AFlameAtTheContactPointBurnsThePlayerWhoGivesUp) {
  CottageHarness h;
  h.EnterDirectly();
  FlameAtTheContactPoint(h);
  std::vector<std::string> screens;
  h.front_end().OnKeyWait(
      [&](const platform::Machine& m) { screens.push_back(platform::ScreenAsUtf8(m.video())); });
  h.front_end().Type("n");
  h.front_end().Press(Enter());
  EXPECT_THROW(h.Pass({}), common::PlainExit);
  ASSERT_FALSE(screens.empty());
  EXPECT_NE(screens[0].find("You have been burnt to a crisp"), std::string::npos);
  EXPECT_NE(screens[0].find("Making it a mite uncomfortable"), std::string::npos);
  EXPECT_NE(screens[0].find("for you to continue your Quest"), std::string::npos);
  EXPECT_NE(screens[0].find("Want to try again? > "), std::string::npos);
  EXPECT_EQ(h.machine().graphics().background(), 4);
  EXPECT_EQ(h.handoff.Read(state::handoff_byte::kDispatch), '9');
}

TEST(Fire, TryingAgainStartsTheChapterOverWithByteSixteenUntouched) {
  CottageHarness h;
  h.EnterDirectly();
  FlameAtTheContactPoint(h);
  h.front_end().Type("Y");
  h.front_end().Press(Enter());
  EXPECT_THROW(h.Pass({}), common::PlainExit);
  EXPECT_EQ(h.handoff.Read(state::handoff_byte::kDispatch), '1');
  EXPECT_FALSE(h.machine().video().graphics());
}

TEST(Fire, AFlameAwayFromTheContactPointDoesNotBurn) {
  CottageHarness h;
  h.EnterDirectly();
  FlameAtTheContactPoint(h);
  h.machine().graphics().Pset({h.figure().x - 4, h.figure().y + 4}, 3);
  h.machine().graphics().Pset({h.figure().x + 4, h.figure().y - 4}, kMagenta);
  EXPECT_NO_THROW(h.Pass({}));
  EXPECT_EQ(h.handoff.Read(state::handoff_byte::kDispatch), '1');
}

TEST(Fire, TheExtinguisherSpendsACharge) {
  CottageHarness h;
  h.EnterDirectly();
  h.state().extinguisher = Extinguisher::kCarried;
  h.state().charges = 3;
  FlameAtTheContactPoint(h);
  EXPECT_NO_THROW(h.Pass({}));
  EXPECT_EQ(h.state().charges, 2);
  // Standing still in the flame: touched again at the next step.
  h.state().fire_due_s = h.machine().Timer() - 1;
  EXPECT_NO_THROW(h.Pass({}));
  EXPECT_EQ(h.state().charges, 1);
}

TEST(Fire, AnExhaustedExtinguisherIsReportedOnceAndNoLongerProtects) {
  CottageHarness h;
  h.EnterDirectly();
  h.state().extinguisher = Extinguisher::kCarried;
  h.state().charges = 0;
  h.state().fire_due_s = h.machine().Timer() - 1;
  h.state().fire_x = 120;
  h.state().fire_y = 30;
  h.Pass({});
  EXPECT_EQ(h.state().extinguisher, Extinguisher::kUsedUp);
  EXPECT_TRUE(h.state().exhaustion_shown);
}

TEST(Fire, StepsCatchUpAfterAPause) {
  CottageHarness h(10 * 3600.0, 5);
  h.EnterDirectly();
  h.state().charges = 10;
  h.state().fire_due_s = h.machine().Timer() - 20;  // held up for 20 seconds
  int steps = 0;
  while (ClockIsPast(h.machine().Timer(), h.state().fire_due_s) && steps < 100) {
    h.game->ExplorationPass(std::nullopt);
    ++steps;
  }
  EXPECT_EQ(steps, 20);
}

struct ClockCase {
  float now_s;
  float due_s;
  bool past;
};

TEST(FireClock, TheDueMomentWrapsAtMidnightInsteadOfFallingBehind) {
  EXPECT_FLOAT_EQ(NextFireDue(86398.0f, 5), 3.0f);
  EXPECT_FLOAT_EQ(NextFireDue(100.0f, 5), 105.0f);
  for (const ClockCase c : {ClockCase{100.5f, 100.0f, true}, ClockCase{100.0f, 100.0f, false},
                            ClockCase{86399.0f, 3.0f, false}, ClockCase{4.0f, 3.0f, true},
                            ClockCase{2.0f, 86398.0f, true}}) {
    EXPECT_EQ(ClockIsPast(c.now_s, c.due_s), c.past) << c.now_s << " " << c.due_s;
  }
}

}  // namespace
}  // namespace korindel::episode1

namespace korindel::episode1 {
namespace {

// The cottage entered at the front door on a front end of its own: the
// fire spreads while the player stands still.
struct StillCottage {
  explicit StillCottage(bool sleeps) : front_end(10 * 3600.0, sleeps) {
    handoff.Write(state::handoff_byte::kDispatch, '1');
    player.name = "Champion";
    player.champion = true;
    game.PlaceItems();
    game.PrepareCottage();
    game.EnterCottage();
    game.state().exhaustion_shown = true;  // no message comes between the steps
  }

  testing::SleepingFrontEnd front_end;
  platform::Machine machine{front_end};
  state::HandoffBlock handoff;
  common::ProgramContext context{machine, handoff, "."};
  common::ProgramServices services{context};
  common::ChapterRun run{services, ChapterOne::kSettings};
  common::ChapterPlayer player;
  CottageGame game{run, machine, services.routines(), services.text(), player, {25, 12, 1990}};
};

// Standing still, a window sleeps from one fire step to the next instead of
// waking at every tick, and the fire spreads on the screen as at the PC's pace.
TEST(FireClock, AWindowSleepsFromOneFireStepToTheNext) {
  constexpr double kStanding_s = 10.5;  // three steps, five seconds apart at level 1
  StillCottage ticking(false), sleeping(true);
  for (StillCottage* cottage : {&ticking, &sleeping}) {
    cottage->front_end.stop_after(kStanding_s);
    EXPECT_THROW(cottage->game.Explore(), testing::TimeIsUp);
  }
  EXPECT_EQ(sleeping.machine.video().bytes(), ticking.machine.video().bytes());
  EXPECT_EQ(sleeping.game.state().fire_due_s, ticking.game.state().fire_due_s);
  EXPECT_GT(ticking.front_end.passes(), 180);  // 18.2 a second
  // A sleep to each step, and a tick where the clock reads the very moment.
  EXPECT_LE(sleeping.front_end.passes(), 8);
}

}  // namespace
}  // namespace korindel::episode1
