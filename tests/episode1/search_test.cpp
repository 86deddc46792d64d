// Searching the cottage: which place Examine picks and when it refuses,
// the extinguisher in the cabinet, the stuck toilet, the locked drawers,
// nothing here, and the storeroom door that moves its place away.
#include <gtest/gtest.h>

#include <vector>

#include "tests/episode1/cottage_harness.h"

namespace korindel::episode1 {
namespace {

// With the clock at 10:00:09 the Diary lies on the sofa and the Candle in
// the storeroom's box; nothing lies at the storeroom door.
constexpr double kSofaMorning_s = 10 * 3600.0 + 9;

class Search : public ::testing::Test {
 protected:
  Search() {
    h.hold_fire = true;
    h.EnterFromTheOpening();
    h.state().met_uncle = true;  // no scene on the way
  }
  // Examine, and whether it was refused (the 100 Hz blip of two ticks).
  bool ExamineRefused() {
    const double before_s = h.machine().precise_time();
    const bool examined_before = h.state().examined;
    h.state().examined = false;
    h.Press('E');
    const bool refused = !h.state().examined;
    if (refused) {
      const std::vector<double> tones = h.TonesSince(before_s);
      EXPECT_FALSE(tones.empty());
      if (!tones.empty()) {
        EXPECT_EQ(tones.back(), 100.0);
      }
      h.state().examined = examined_before;
    }
    return refused;
  }
  void IntoTheKitchen() {
    h.WalkTo({215, 70});
    h.Press('O');
    ASSERT_TRUE(h.state().doors.kitchen);
  }

  CottageHarness h{kSofaMorning_s, 1};
};

TEST_F(Search, InTheHallOnlyTheStoreroomDoorCanBeExamined) {
  EXPECT_TRUE(ExamineRefused());  // the clock is nearest to the front door
  EXPECT_EQ(h.state().place, 7);
  h.WalkTo({75, 90});
  EXPECT_FALSE(ExamineRefused());
  EXPECT_EQ(h.state().place, 11);
  EXPECT_TRUE(h.Saw("Door"));
  h.Press('O');
  EXPECT_TRUE(h.state().doors.storeroom);
  EXPECT_EQ(h.state().PointOf(11), (platform::Point{222, 10}));
  EXPECT_TRUE(ExamineRefused());  // the chest is nearest now, and not from the hall
  EXPECT_EQ(h.state().place, 14);
}

TEST_F(Search, TheClockIsExaminedOnlyAfterADownKey) {
  IntoTheKitchen();
  h.WalkTo({195, 55});
  h.Step(Facing::kUp);
  ASSERT_EQ(h.state().facing, Facing::kUp);
  EXPECT_TRUE(ExamineRefused());
  EXPECT_EQ(h.state().place, 7);
  h.Step(Facing::kDown);
  EXPECT_EQ(h.state().facing, Facing::kDown);
  EXPECT_FALSE(ExamineRefused());
  EXPECT_EQ(h.state().place, 7);
  EXPECT_TRUE(h.Saw("Clock"));
}

TEST_F(Search, TheExtinguisherIsFoundByOpeningTheCabinetAndCarriedByTakingIt) {
  IntoTheKitchen();
  h.WalkTo({175, 35});
  h.Press('E');
  ASSERT_EQ(h.state().place, 9);
  EXPECT_TRUE(h.state().examined);
  h.Press('T');  // nothing shown yet to take
  EXPECT_EQ(h.state().extinguisher, Extinguisher::kNotFound);
  h.ForgetWhatWasSeen();
  h.Press('O');
  EXPECT_EQ(h.state().extinguisher, Extinguisher::kShownInCabinet);
  EXPECT_TRUE(h.Saw("Extinguisher"));
  EXPECT_TRUE(h.Saw("Cabinet"));
  h.Press('T');
  EXPECT_EQ(h.state().extinguisher, Extinguisher::kCarried);
  EXPECT_FALSE(h.state().examined);
  h.Press('O');  // an Open elsewhere keeps what is carried
  EXPECT_EQ(h.state().extinguisher, Extinguisher::kCarried);
}

TEST_F(Search, ASecondOpenAtTheCabinetPutsTheExtinguisherBack) {
  IntoTheKitchen();
  h.WalkTo({175, 35});
  h.Press('E');
  h.Press('O');
  ASSERT_EQ(h.state().extinguisher, Extinguisher::kShownInCabinet);
  h.Press('O');
  EXPECT_EQ(h.state().extinguisher, Extinguisher::kNotFound);
}

TEST_F(Search, TakingWhereNothingWasFoundSaysNothingHere) {
  h.WalkTo({145, 70});
  h.Press('O');
  h.WalkTo({150, 40});
  h.Press('E');
  ASSERT_EQ(h.state().place, 5);  // the wastebin, empty this morning
  const double before_s = h.machine().precise_time();
  h.ForgetWhatWasSeen();
  h.Press('T');
  EXPECT_TRUE(h.Saw("Nothing Here"));
  EXPECT_EQ(h.TonesSince(before_s), (std::vector<double>{100.0}));
}

TEST_F(Search, TheDiaryOnTheSofaIsSpottedByExamineAndTaken) {
  h.WalkTo({145, 70});
  h.Press('O');
  h.WalkTo({85, 40});
  h.ForgetWhatWasSeen();
  h.Press('E');
  EXPECT_TRUE(h.Saw("a Diary"));
  EXPECT_TRUE(h.Saw("Sofa"));
  EXPECT_EQ(h.state().found_item, Item::kDiary);
  h.Step(Facing::kLeft);  // a move forgets what was examined
  h.Press('T');
  EXPECT_FALSE(h.state().Taken(Item::kDiary));
  h.Step(Facing::kRight);
  h.Press('E');
  h.Press('T');
  EXPECT_TRUE(h.state().Taken(Item::kDiary));
}

TEST_F(Search, AnyOpenDownstairsPutsAUsedUpExtinguisherBack) {
  h.state().extinguisher = Extinguisher::kUsedUp;
  h.Press('O');
  EXPECT_EQ(h.state().extinguisher, Extinguisher::kNotFound);
}

// At 10:00:06 the Diary is in the wardrobe and the Candle lies at the
// storeroom door, which then cannot be opened.
class WardrobeMorning : public ::testing::Test {
 protected:
  WardrobeMorning() {
    h.hold_fire = true;
    h.EnterFromTheOpening();
    h.state().met_uncle = true;
  }
  CottageHarness h{10 * 3600.0 + 6, 1};
};

TEST_F(WardrobeMorning, TheCandleAtTheStoreroomDoorKeepsItShutUntilTaken) {
  ASSERT_EQ(h.state().PlaceOf(Item::kCandle), 11);
  ASSERT_TRUE(h.state().door_blocked);
  h.WalkTo({75, 90});
  h.Press('O');
  EXPECT_FALSE(h.state().doors.storeroom);
  h.ForgetWhatWasSeen();
  h.Press('E');
  EXPECT_TRUE(h.Saw("a Candle"));
  h.Press('T');
  EXPECT_TRUE(h.state().Taken(Item::kCandle));
  EXPECT_FALSE(h.state().door_blocked);
  EXPECT_EQ(h.state().PointOf(11), (platform::Point{222, 10}));
  h.Press('O');
  EXPECT_TRUE(h.state().doors.storeroom);
}

TEST_F(WardrobeMorning, TheDiaryInTheWardrobeNeedsOpenAndTheNoteComesAfterIt) {
  ASSERT_EQ(h.state().PlaceOf(Item::kDiary), 20);
  h.WalkTo({160, 90});
  h.Pass({});
  h.WalkTo({140, 70});
  h.Press('O');
  h.WalkTo({135, 20});
  h.ForgetWhatWasSeen();
  h.Press('E');
  EXPECT_FALSE(h.Saw("a Diary"));  // Examine never shows what the wardrobe holds
  h.Press('O');
  EXPECT_TRUE(h.Saw("a Diary"));
  EXPECT_FALSE(h.state().note_found);
  h.Press('T');
  EXPECT_TRUE(h.state().Taken(Item::kDiary));
  h.Press('E');
  h.Press('O');
  EXPECT_TRUE(h.state().note_found);
}

class Upstairs : public Search {
 protected:
  Upstairs() {
    h.WalkTo({160, 90});
    h.Pass({});
  }
};

TEST_F(Upstairs, TheToiletHoldsDynamiteThatIsStuck) {
  h.WalkTo({220, 70});
  h.Press('O');
  ASSERT_TRUE(h.state().doors.bathroom);
  h.WalkTo({180, 30});
  h.ForgetWhatWasSeen();
  h.Press('E');
  ASSERT_EQ(h.state().place, 24);
  EXPECT_TRUE(h.Saw("Dynamite"));
  EXPECT_TRUE(h.Saw("Toilet"));
  const double before_s = h.machine().precise_time();
  h.Press('T');
  EXPECT_TRUE(h.Saw("it's stuck!"));
  const std::vector<double> tones = h.TonesSince(before_s);
  ASSERT_EQ(tones.size(), 20u);
  EXPECT_EQ(tones[0], 1500.0);
  EXPECT_EQ(tones[1], 500.0);
}

TEST_F(Upstairs, TheDrawersWontOpenWithoutTheKey) {
  h.WalkTo({140, 70});
  h.Press('O');
  h.WalkTo({60, 40});
  h.Press('E');
  ASSERT_EQ(h.state().place, 18);
  h.ForgetWhatWasSeen();
  h.Press('O');
  EXPECT_TRUE(h.Saw("Won't Open!"));
  EXPECT_EQ(h.state().key_state, KeyState::kNotFound);
  h.Press('T');
  EXPECT_FALSE(h.state().Taken(Item::kEnvelope));
}

TEST_F(Upstairs, TheWardrobeNoteSaysWelcomeToBanania) {
  h.WalkTo({140, 70});
  h.Press('O');
  h.WalkTo({135, 20});
  h.Press('E');
  ASSERT_EQ(h.state().place, 20);
  h.ForgetWhatWasSeen();
  h.Press('O');
  EXPECT_TRUE(h.state().note_found);
  EXPECT_TRUE(h.Saw("a Note"));
  h.Press('T');
  EXPECT_TRUE(h.Saw("Welcome to"));
  EXPECT_TRUE(h.Saw("Banania!"));
}

TEST_F(Upstairs, ExamineOnTheLandingAlwaysRefuses) {
  EXPECT_TRUE(ExamineRefused());
  EXPECT_GE(h.state().place, 15);
}

}  // namespace
}  // namespace korindel::episode1
