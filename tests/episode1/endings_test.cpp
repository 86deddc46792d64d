// How the chapter ends: out of the cottage with what was salvaged, the
// failure menu's three choices, the fall and the window, the dynamite, the
// abort question, and the diary's closing question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/player_file.h"
#include "tests/episode1/cottage_harness.h"

namespace korindel::episode1 {
namespace {

using testing::Enter;
using testing::Escape;

constexpr double kSofaMorning_s = 10 * 3600.0 + 9;

// Each test queues its answers on the front end first, then calls the game, which reads them from
// inside that one call. A return means play goes on, while a thrown PlainExit means the program
// ended; the dispatch byte then tells which program comes next. Screens that came and went are
// looked up afterwards in the harness's notes.
class Endings : public ::testing::Test {
 protected:
  // With hold_fire set, Pass moves the next fire step an hour ahead every time, so walks meet no
  // flames. Calls made straight on the game get no such push.
  explicit Endings(bool champion = false) : h(kSofaMorning_s, 1, 'M', champion) {
    state::PlayerFile(h.disk).Write(1, untouched);
    h.hold_fire = true;
    h.EnterFromTheOpening();
    h.state().met_uncle = true;
  }
  // Out of the front door, two steps to the right of where the figure starts.
  void OutOfTheFrontDoor() {
    h.Step(Facing::kRight);
    // A fatal assertion in a helper returns only from the helper, so the calling test would still
    // run on.
    ASSERT_EQ(h.Step(Facing::kRight), WayOut::kFrontDoor);
  }
  std::vector<std::uint8_t> FileBytes() { return h.disk.file(state::PlayerFile::kFileName); }
  std::vector<std::uint8_t> UntouchedBytes() const {
    return {untouched.bytes().begin(), untouched.bytes().end()};
  }

  // Declared before the harness and so built first. The constructor writes it to disk, and later
  // comparisons with it show whether the game saved anything.
  const state::PlayerRecord untouched = state::PlayerRecord::Fresh("TOM", 1, 9, 'M');
  CottageHarness h;
};

TEST_F(Endings, LeavingWithNothingSaysSoAndGoesBackIn) {
  OutOfTheFrontDoor();
  // Any value but 0 would do: it makes the check for 0 below prove that leaving resets the place.
  h.state().place = 5;
  h.front_end().Press(Enter());
  h.game->LeaveCottage(WayOut::kFrontDoor);
  const auto screens = h.ScreensShowing("Press <ENTER> to continue > ");
  ASSERT_FALSE(screens.empty());
  const auto& rows = screens.back();
  EXPECT_EQ(CottageHarness::RowOf(rows, "At last, out of the Inferno!"), 3);
  EXPECT_EQ(CottageHarness::RowOf(rows, "You have managed to salvage..."), 5);
  EXPECT_EQ(CottageHarness::RowOf(rows, "Nothing at all!"), 7);
  EXPECT_EQ(CottageHarness::RowOf(rows, "There is more to find inside"), 20);
  EXPECT_EQ(CottageHarness::RowOf(rows, "You'll have to go back again"), 21);
  EXPECT_EQ(h.state().place, 0);
  h.game->EnterCottage();
  EXPECT_EQ(h.figure(), (platform::Point{230, 75}));
  EXPECT_TRUE(h.Shows("E=Examine  O=Open  T=Take"));
}

TEST_F(Endings, TheCandleIsListedBeforeTheEnvelopeAndTheDiaryIsMissed) {
  h.state().Take(Item::kCandle);
  h.state().Take(Item::kEnvelope);
  OutOfTheFrontDoor();
  // Choice 1 goes back in, so LeaveCottage returns here instead of throwing PlainExit.
  h.front_end().Type("1");
  h.front_end().Press(Enter());
  h.game->LeaveCottage(WayOut::kFrontDoor);
  const auto listed = h.ScreensShowing("Put this in a safe place");
  ASSERT_FALSE(listed.empty());
  const auto& rows = listed.back();
  EXPECT_EQ(CottageHarness::RowOf(rows, "a Candle"), 7);
  EXPECT_EQ(CottageHarness::RowOf(rows, "Absolutely no use at all!"), 8);
  EXPECT_EQ(CottageHarness::RowOf(rows, "an old Envelope"), 10);
  EXPECT_EQ(CottageHarness::RowOf(rows, "on which you can just make"), 11);
  EXPECT_EQ(CottageHarness::RowOf(rows, "out the name ..."), 12);
  EXPECT_EQ(CottageHarness::RowOf(rows, "Captain C.J.Pettigrew"), 14);
  EXPECT_EQ(CottageHarness::RowOf(rows, "Put this in a safe place"), 16);
  // ScreensShowing keeps the screens it has gathered, so this second search still covers those
  // shown during the same call.
  const auto menu = h.ScreensShowing("   < Your choice            ");
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(CottageHarness::RowOf(menu.back(), "You have failed in your search"), 8);
  EXPECT_EQ(CottageHarness::RowOf(menu.back(), "1) Go back into the cottage "), 16);
  EXPECT_EQ(CottageHarness::RowOf(menu.back(), "3) Abandon the whole thing  "), 18);
}

struct MenuCase {
  std::string keys;  // typed at the failure menu, then Enter
  bool escape;
  bool back_in;
  // The expected character code in the dispatch byte. Choices 1 and 2 both leave the '1' the
  // harness wrote, so only back_in tells them apart.
  int byte_sixteen;
};

class FailureMenu : public Endings, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(FailureMenu, GoesBackInStartsAgainOrGivesUp) {
  const MenuCase& c = GetParam();
  // Something must be carried, or the player is sent straight back in without a menu; without the
  // diary the search still counts as failed.
  h.state().Take(Item::kEnvelope);
  OutOfTheFrontDoor();
  h.front_end().Type(c.keys);
  h.front_end().Press(c.escape ? Escape() : Enter());
  if (c.back_in) {
    EXPECT_NO_THROW(h.game->LeaveCottage(WayOut::kFrontDoor));
  } else {
    EXPECT_THROW(h.game->LeaveCottage(WayOut::kFrontDoor), common::PlainExit);
  }
  EXPECT_EQ(h.handoff.Read(state::handoff_byte::kDispatch), c.byte_sixteen);
  EXPECT_EQ(FileBytes(), UntouchedBytes());
}

// An empty answer and an unknown one ("x4") give up just as 3 does, and Esc gives up even with a 1
// already typed.
INSTANTIATE_TEST_SUITE_P(
    Choices, FailureMenu,
    ::testing::Values(MenuCase{"1", false, true, '1'}, MenuCase{"2", false, false, '1'},
                      MenuCase{"3", false, false, '9'}, MenuCase{"", false, false, '9'},
                      MenuCase{"x4", false, false, '9'}, MenuCase{"1", true, false, '9'}));

TEST_F(Endings, TheFurnitureInTheLivingRoomCornerIsAFallOutOfTheCottage) {
  h.WalkTo({145, 70});
  h.Press('O');
  // The door has to be opened before this call: the route is worked out afresh from the present
  // screen and state, and a wall in the way would leave no path.
  h.WalkTo({150, 20});
  ASSERT_EQ(h.Step(Facing::kRight), WayOut::kFall);
  h.front_end().Press(Enter());
  h.game->LeaveCottage(WayOut::kFall);
  const auto falling = h.ScreensShowing("You're Falling!");
  ASSERT_FALSE(falling.empty());
  EXPECT_EQ(CottageHarness::RowOf(falling.back(), "You're Falling!"), 5);
  EXPECT_TRUE(h.Saw("At last, out of the Inferno!"));
  EXPECT_FALSE(h.state().upstairs);
  EXPECT_EQ(h.machine().graphics().background(), 0);
}

TEST_F(Endings, TheOpenedWindowIsAWayOut) {
  h.WalkTo({145, 70});
  h.Press('O');
  h.WalkTo({90, 10});
  // The shut window blocks this step, so the figure stays at (90,10); once opened, the same key
  // leads out on the second press.
  h.Step(Facing::kUp);
  EXPECT_EQ(h.figure(), (platform::Point{90, 10}));  // the window is shut
  h.Press('O');
  ASSERT_TRUE(h.state().doors.window);
  h.Step(Facing::kUp);
  EXPECT_EQ(h.Step(Facing::kUp), WayOut::kWindow);
}

TEST_F(Endings, TheAbortQuestionAnsweredNoGoesOnExploring) {
  h.WalkTo({200, 75});
  // The Esc below is handed to the pass directly, so these queued keys are left for the question
  // it raises.
  h.front_end().Type("n");
  h.front_end().Press(Enter());
  h.Pass(Escape());
  EXPECT_TRUE(h.Saw("ABORT GAME"));
  EXPECT_TRUE(h.Saw("Are you sure? > "));
  EXPECT_TRUE(h.Shows("E=Examine  O=Open  T=Take"));
  EXPECT_EQ(h.state().steps.left, 1);
  EXPECT_EQ(h.handoff.Read(state::handoff_byte::kDispatch), '1');
  // The figure is back where it was and still walks.
  h.Step(Facing::kRight);
  EXPECT_EQ(h.figure(), (platform::Point{205, 75}));
}

TEST_F(Endings, TheAbortQuestionAnsweredYesOrEscapeStopsTheGame) {
  for (const platform::KeyPress answer : {Enter(), Escape()}) {
    h.front_end().Type("y");
    h.front_end().Press(answer);
    EXPECT_THROW(h.Pass(Escape()), common::PlainExit);
    EXPECT_EQ(h.handoff.Read(state::handoff_byte::kDispatch), '9');
    // Put back so that the second round's '9' must come from a fresh write and not from the first
    // round.
    h.handoff.Write(state::handoff_byte::kDispatch, '1');
  }
  EXPECT_EQ(FileBytes(), UntouchedBytes());
}

TEST_F(Endings, TheFireAtTheToiletSetsOffTheDynamite) {
  h.WalkTo({160, 90});
  // The stairs are climbed in the pass after the step that reaches them, not in the step itself.
  h.Pass({});
  ASSERT_TRUE(h.state().upstairs);
  // Otherwise Pass would overwrite the due time set in the loop and the fire would never step.
  h.hold_fire = false;
  h.front_end().Type("n");
  h.front_end().Press(Enter());
  bool exploded = false;
  // One fire step need not set off the dynamite, so the fire is put back at the same spot and made
  // overdue before each try, up to 50 times.
  for (int attempt = 0; attempt < 50 && !exploded; ++attempt) {
    h.state().fire_x = 181;
    h.state().fire_y = 40;
    h.state().fire_due_s = h.machine().Timer() - 0.5f;
    try {
      h.Pass({});
    } catch (const common::PlainExit&) {
      exploded = true;
    }
  }
  ASSERT_TRUE(exploded);
  EXPECT_TRUE(h.Saw("The Dynamite in the Toilet"));
  EXPECT_TRUE(h.Saw("has just exploded!"));
  EXPECT_TRUE(h.Saw("You have been blown into"));
  const auto pieces = h.ScreensShowing(" different pieces");
  ASSERT_FALSE(pieces.empty());
  const std::string& row = pieces.back()[20];
  const auto at = row.find(" different pieces");
  // A blank, the count, and the words.
  const auto digits = row.find_last_not_of("0123456789", at - 1);
  EXPECT_EQ(row[digits], ' ');
  EXPECT_LT(digits, at - 1);
  EXPECT_EQ(h.handoff.Read(state::handoff_byte::kDispatch), '9');
}

struct DiaryCase {
  std::string answer;
  bool escape;
  int byte_sixteen;
  // Separate from the next program: "N" declines to go on and gives '9', yet the chapter is still
  // saved. Only Esc loses the result.
  bool saved;
};

class ClosingQuestion : public Endings, public ::testing::WithParamInterface<DiaryCase> {};

TEST_P(ClosingQuestion, NamesTheNextProgramAndSavesUnlessEscaped) {
  const DiaryCase& c = GetParam();
  h.game->screen().ClearView();
  // Three Enters take an ordinary player through the diary to the closing question, which the
  // typed answer then meets.
  h.front_end().Press({Enter(), Enter(), Enter()});
  h.front_end().Type(c.answer);
  h.front_end().Press(c.escape ? Escape() : Enter());
  EXPECT_THROW(h.game->ReadDiary(), common::PlainExit);
  EXPECT_EQ(h.handoff.Read(state::handoff_byte::kDispatch), c.byte_sixteen);
  // Read anew from the disk, so the checks cover what was really written.
  const state::PlayerRecord record = state::PlayerFile(h.disk).Read(1);
  EXPECT_EQ(record.chapters_done(), c.saved ? 1 : 0);
  EXPECT_EQ(record.chapter_one_result(), c.saved ? 100 : untouched.chapter_one_result());
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingQuestion,
                         ::testing::Values(DiaryCase{"y", false, '2', true},
                                           DiaryCase{"", false, '2', true},
                                           DiaryCase{"N", false, '9', true},
                                           DiaryCase{"n", true, '9', false}));

class ChampionEndings : public Endings {
 protected:
  ChampionEndings() : Endings(true) {}
};

TEST_F(ChampionEndings, TheDiaryNamesTheChampionAndNothingIsSaved) {
  h.game->screen().ClearView();
  // The fourth Enter is an empty answer to the closing question, which counts as yes and gives
  // '2'.
  h.front_end().Press({Enter(), Enter(), Enter(), Enter()});
  EXPECT_THROW(h.game->ReadDiary(), common::PlainExit);
  EXPECT_TRUE(h.Saw("my nephew, Champion, if this"));
  EXPECT_TRUE(h.Saw("Champion to arrive. Perhaps"));
  EXPECT_TRUE(h.Saw("25/12/1990       R.J.Pettigrew"));
  EXPECT_EQ(h.handoff.Read(state::handoff_byte::kDispatch), '2');
  // The fixture's record 1 exists for a Champion too, so a save by mistake would show here.
  EXPECT_EQ(FileBytes(), UntouchedBytes());
}

}  // namespace
}  // namespace korindel::episode1
