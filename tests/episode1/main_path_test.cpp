// Chapter one along its main path, as a child plays it: into the living
// room for the Diary, past the dying uncle, upstairs for the wall safe's key
// and the Envelope in the drawers, out by the front door, and the diary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "episode1/chapter_one.h"
#include "machine/screen_text.h"
#include "state/player_file.h"
#include "tests/episode1/cottage_harness.h"
#include "tests/support/chapter_settings.h"
#include "tests/support/scenario.h"
#include "tests/support/temporary_directory.h"

namespace korindel::episode1 {
namespace {

using testing::Enter;

// With the clock at 10:00:09 the Diary lies on the sofa and the Candle in
// the storeroom's box.
constexpr double kSofaMorning_s = 10 * 3600.0 + 9;

// Plays the main path on the harness up to the front door.
void SearchTheCottage(CottageHarness& h) {
  h.WalkTo({145, 70});
  h.Press('O');
  EXPECT_TRUE(h.state().doors.living_room);
  h.WalkTo({85, 40});
  h.Press('E');
  EXPECT_EQ(h.state().place, 3);
  EXPECT_EQ(h.state().found_item, Item::kDiary);
  h.Press('T');
  EXPECT_TRUE(h.state().Taken(Item::kDiary));
  h.WalkTo({60, 25});
  h.Pass({});
  EXPECT_TRUE(h.state().met_uncle);
  EXPECT_TRUE(h.state().hint == "on the Seat" || h.state().hint == "in Lounge") << h.state().hint;
  EXPECT_TRUE(h.Shows("E=Examine  O=Open  T=Take"));
  h.WalkTo({160, 90});
  h.Pass({});
  ASSERT_TRUE(h.state().upstairs);
  EXPECT_EQ(h.figure(), (platform::Point{100, 90}));
  EXPECT_TRUE(h.Shows("Birds-eye view of upstairs"));
  h.WalkTo({140, 70});
  h.Press('O');
  h.WalkTo({75, 90});
  h.Press('O');
  EXPECT_TRUE(h.state().doors.bedroom);
  EXPECT_TRUE(h.state().doors.box_room);
  // The painting comes down, the safe opens, the key is taken.
  h.WalkTo({30, 70});
  h.Press('E');
  EXPECT_EQ(h.state().place, 26);
  h.Press('T');
  EXPECT_TRUE(h.state().safe_shown);
  h.Press('E');
  h.Press('O');
  EXPECT_EQ(h.state().key_state, KeyState::kSeenInSafe);
  h.Press('T');
  EXPECT_EQ(h.state().key_state, KeyState::kTaken);
  // The drawers open with it and give up the Envelope.
  h.WalkTo({60, 40});
  h.Press('E');
  EXPECT_EQ(h.state().place, 18);
  h.Press('O');
  EXPECT_EQ(h.state().key_state, KeyState::kDrawersUnlocked);
  EXPECT_EQ(h.state().found_item, Item::kEnvelope);
  h.Press('T');
  EXPECT_TRUE(h.state().Taken(Item::kEnvelope));
  h.WalkTo({105, 90});
  h.Pass({});
  ASSERT_FALSE(h.state().upstairs);
  EXPECT_EQ(h.figure(), (platform::Point{165, 90}));
}

TEST(MainPath, OutWithTheDiaryAndTheEnvelopeTheDiaryIsReadAndTheChapterSaved) {
  CottageHarness h(kSofaMorning_s, 1, 'F', false);
  state::PlayerFile(h.disk).Write(1, state::PlayerRecord::Fresh("ANN", 1, 9, 'F'));
  h.EnterFromTheOpening();
  EXPECT_EQ(h.state().PlaceOf(Item::kDiary), 3);
  SearchTheCottage(h);
  EXPECT_EQ(h.WalkTo({240, 75}), WayOut::kFrontDoor);

  std::vector<std::string> screens;
  h.front_end().OnKeyWait(
      [&](const platform::Machine& m) { screens.push_back(platform::ScreenAsUtf8(m.video())); });
  h.front_end().Press({Enter(), Enter(), Enter()});
  h.front_end().Type("y");
  h.front_end().Press(Enter());
  EXPECT_THROW(h.game->LeaveCottage(WayOut::kFrontDoor), common::PlainExit);
  ASSERT_GE(screens.size(), 4u);
  EXPECT_NE(screens[0].find("25/12/1990       R.J.Pettigrew"), std::string::npos);
  EXPECT_NE(screens[0].find("On a dark, stormy night, late"), std::string::npos);
  EXPECT_NE(screens[1].find("my niece, Tom, if this"), std::string::npos);
  EXPECT_NE(screens[1].find("location of the treasure, she"), std::string::npos);
  EXPECT_NE(screens[2].find("that is her, now!"), std::string::npos);
  EXPECT_NE(screens.back().find("enough to take up the Quest?"), std::string::npos);
  EXPECT_EQ(h.handoff.Read(state::handoff_byte::kDispatch), '2');
  const state::PlayerRecord saved = state::PlayerFile(h.disk).Read(1);
  EXPECT_EQ(saved.chapters_done(), 1);
  EXPECT_EQ(saved.chapter_one_result(), 100);
}

// The same walk through the headless driver, from the hand-off block the
// launcher leaves a player with a record.
TEST(MainPath, TheDriverPlaysTheChapterThroughToChapterTwo) {
  std::string walk;
  {
    CottageHarness h(kSofaMorning_s, 1, 'M', false);
    h.EnterFromTheOpening();
    SearchTheCottage(h);
    h.WalkTo({240, 75});
    walk = h.keys_walked;
  }
  testing::MemoryDisk disk;
  state::PlayerFile(disk).Write(1, state::PlayerRecord::Fresh("TOM", 1, 9, 'M'));
  testing::TemporaryDirectory directory;  // the hand-off file
  driver::RunSettings settings =
      testing::TomsChapterOneSettings(directory.path(), disk, kSofaMorning_s);
  driver::ProgramRegistry chapter_one_only;
  // The diary is dated by the run's calendar.
  settings.start_date = {7, 3, 1991};
  chapter_one_only.Add('1', [] { return std::make_unique<ChapterOne>(); });
  const std::string script = "wait \"E=Examine  O=Open  T=Take\"\n" + walk + R"(
wait "At last, out of the Inferno!"
wait "You open it up...."
expect "an old Envelope"
expect "Captain C.J.Pettigrew"
expect "Put this in a safe place"
expect "a Diary"
wait "Press <ENTER> to continue > "
expect "7/3/1991       R.J.Pettigrew"
key Enter
wait "the fate of the `Sea Witch'."
expect "my nephew, Tom, if this"
expect "location of the treasure, he"
key Enter
wait "SOMEONE IS WATCHING THE HOUSE"
expect "Tom to arrive. Perhaps"
expect "that is him, now!"
key Enter
wait "enough to take up the Quest?"
key Enter
)";
  const auto result = testing::PlayScenario(chapter_one_only, script, settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '2');
  const state::PlayerRecord saved = state::PlayerFile(disk).Read(1);
  EXPECT_EQ(saved.chapters_done(), 1);
  EXPECT_EQ(saved.chapter_one_result(), 100);
  EXPECT_EQ(saved.capital(), 12000);
}

}  // namespace
}  // namespace korindel::episode1
