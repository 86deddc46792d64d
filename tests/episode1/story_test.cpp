// The story screens' pieces: the dying uncle's scene and his hint, the
// diary's date line and the lines built for a niece or a nephew, and the
// footprints as they step.
#include <gtest/gtest.h>

#include <string>

#include "episode1/diary_text.h"
#include "tests/episode1/cottage_harness.h"

namespace korindel::episode1 {
namespace {

TEST(UncleScene, ComingNearTheDyingManHeWhispersWhereHisNotesAre) {
  CottageHarness h(10 * 3600.0 + 9, 1);
  h.hold_fire = true;
  h.EnterFromTheOpening();
  h.WalkTo({145, 70});
  h.Press('O');
  h.WalkTo({60, 25});
  h.Pass({});
  ASSERT_TRUE(h.state().met_uncle);
  for (const char* text :
       {"Uncle Pettigrew is lying", "on the floor.", "dying!", "He beckons you over",
        "You lean over him", "He speaks...", "You must find ........", "You must find my notes"}) {
    EXPECT_TRUE(h.Saw(text)) << text;
  }
  const auto hinted = h.ScreensShowing(h.state().hint);
  ASSERT_FALSE(hinted.empty());
  EXPECT_EQ(CottageHarness::RowOf(hinted.back(), h.state().hint), 24);
  EXPECT_TRUE(h.state().hint == "on the Seat" || h.state().hint == "in Lounge");
  EXPECT_TRUE(h.Shows("E=Examine  O=Open  T=Take"));
  EXPECT_EQ(h.machine().graphics().palette(), 1);
  EXPECT_EQ(h.machine().graphics().background(), 0);
  // Once only.
  h.Step(Facing::kDown);
  h.Step(Facing::kUp);
  h.ForgetWhatWasSeen();
  h.Pass({});
  EXPECT_FALSE(h.Saw("He speaks..."));
}

struct DateCase {
  CalendarDate date;
  const char* line;
};

TEST(Diary, TheDateLineDropsLeadingZeros) {
  for (const DateCase c : {DateCase{{25, 12, 1990}, "25/12/1990       R.J.Pettigrew"},
                           DateCase{{7, 3, 1991}, "7/3/1991       R.J.Pettigrew"}}) {
    EXPECT_EQ(DiaryDateLine(c.date), c.line);
  }
}

TEST(Diary, TheBuiltLinesSpeakOfANieceOrANephew) {
  EXPECT_EQ(BuildDiaryLine("my {kin}, {name}, if this", "Ann", 'F'), "my niece, Ann, if this");
  EXPECT_EQ(BuildDiaryLine("my {kin}, {name}, if this", "Tom", 'M'), "my nephew, Tom, if this");
  EXPECT_EQ(BuildDiaryLine("location of the treasure, {she}", "Ann", 'F'),
            "location of the treasure, she");
  EXPECT_EQ(BuildDiaryLine("that is {her}, now!", "Tom", 'M'), "that is him, now!");
  EXPECT_EQ(BuildDiaryLine("{name} to arrive. Perhaps", "Champion", 'M'),
            "Champion to arrive. Perhaps");
}

TEST(Footprints, ThePrintsShowCyanOnTheFloorAndTheTwoImagesAlternate) {
  CottageHarness h;
  h.hold_fire = true;
  h.EnterDirectly();
  // Left B at the front door: a left-pointing foot from (4,1), columns 0 to 3.
  for (int x = 234; x <= 237; ++x) EXPECT_EQ(h.Pixel(x, 76), 1) << x;
  EXPECT_EQ(h.Pixel(238, 76), 3);
  EXPECT_EQ(h.state().steps.left, 0);
  h.Step(Facing::kLeft);  // left A: a foot from (1,1)
  EXPECT_EQ(h.Pixel(225 + 1, 76), 1);
  EXPECT_EQ(h.state().steps.left, 1);
  h.Step(Facing::kLeft);  // left B again
  EXPECT_EQ(h.Pixel(220 + 1, 76), 3);
  EXPECT_EQ(h.Pixel(220 + 4, 76), 1);
  EXPECT_EQ(h.state().steps.left, 0);
  // Nothing is left behind where the figure stood at the door.
  for (int x = 232; x <= 241; ++x) {
    for (int y = 75; y < 85; ++y) ASSERT_EQ(h.Pixel(x, y), 3) << x << "," << y;
  }
}

TEST(Footprints, ARefusedMoveBlipsAndLeavesTheFigureWhereItIs) {
  CottageHarness h;
  h.hold_fire = true;
  h.EnterDirectly();
  h.WalkTo({230, 70});
  const double before_s = h.machine().precise_time();
  h.Step(Facing::kUp);
  EXPECT_EQ(h.figure(), (platform::Point{230, 70}));
  EXPECT_EQ(h.TonesSince(before_s), (std::vector<double>{100.0}));
}

}  // namespace
}  // namespace korindel::episode1
