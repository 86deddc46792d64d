// A child leaves London in the middle (the window closed) and signs in
// again: the chapter plays again in the background from what it was given
// and the child is back at the same screen, with the same places visited,
// cash and days, and finishes it as if never called away.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "driver/left_chapter.h"
#include "tests/episode3/london_scenario.h"
#include "tests/game/chapter_scripts.h"
#include "tests/support/memory_left_chapters.h"

namespace korindel::episode3::testing {
namespace {

using korindel::game::Typed;
using korindel::game::Wait;
using state::PlayerRecord;

constexpr const char* kQuestion = "Last time you left Chapter 3 midway. Carry on from there? (Y/N)";
constexpr const char* kStartsAgain = "found again, so it starts from its beginning.";

// London up to the Maritime Museum's page, then the rest of the road to
// the chapter's end.
std::string FirstPart() {
  return ReadBriefing() + VisitAndContinue("3. Lloyds") + Visit("9. The Meteorological Office") +
         Continue() + Wait("EXTRACT FROM THE NAVAL JOURNAL") + Continue() +
         Visit("13. National Maritime Museum") + Wait("Press <RETURN> to continue");
}
std::string SecondPart() {
  return "key enter\n" + VisitAndContinue("29. The British Museum") +
         VisitAndContinue("20. Royal Geographical Society") +
         VisitAndContinue("28. Hatton Gardens") + Visit("21. London Airport") +
         Wait("Which size would you like? >") + Typed("s") + Visit("22. Helicopter Services Ltd.") +
         Wait("Each takeoff costs") + Typed("M") + Wait("CONGRATULATIONS!") +
         Wait("Do you want to carry on? >") + Typed("n");
}

class LondonCarryOn : public LondonScenario {
 protected:
  LondonCarryOn() { Store({PlayerRecord::Fresh("TOM", 2, 9, 'M')}); }

  driver::RunSettings Kept() {
    driver::RunSettings settings = PlayerSettings(1, 11000, 2);
    settings.left_chapters = &left;
    return settings;
  }
  std::string Dumped(const std::string& name) {
    std::ifstream in(directory.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The child closes the window on the Maritime Museum's page.
  void LeaveAtTheMuseum() {
    const auto left_sitting = Play(FirstPart() + "screen left.txt\nshot left.png\nclose\n", Kept());
    ASSERT_EQ(left_sitting.report.status, driver::RunStatus::kCompleted) << left_sitting.err;
    ASSERT_EQ(left.kept.count("1"), 1u);
  }

  korindel::testing::MemoryLeftChapters left;
};

TEST_F(LondonCarryOn, YesBringsTheChildBackToTheSameScreenAndTheChapterEndsAsPlayedStraight) {
  const auto straight = Play(FirstPart() + SecondPart(), PlayerSettings(1, 11000, 2));
  ASSERT_EQ(straight.report.status, driver::RunStatus::kCompleted) << straight.err;
  const auto straight_file = FileBytes();
  Store({PlayerRecord::Fresh("TOM", 2, 9, 'M')});

  LeaveAtTheMuseum();
  const auto record_before = FileBytes();
  // Signed in again late in the evening: the chapter's clock carries on
  // from where it stood, so no timer of London's sees the hours between.
  driver::RunSettings evening = Kept();
  evening.start_clock_s = 23 * 3600.0 + 59 * 60.0;
  const auto back = Play(Wait(kQuestion) + Typed("y") + Wait("Press <RETURN> to continue") +
                             "screen back.txt\nshot back.png\n" + SecondPart(),
                         evening);
  ASSERT_EQ(back.report.status, driver::RunStatus::kCompleted) << back.err;
  EXPECT_EQ(Dumped("back.txt"), Dumped("left.txt"));
  EXPECT_EQ(Dumped("back.png"), Dumped("left.png"));
  // The same visits, cash and days: the chapter ends as the one played straight.
  EXPECT_EQ(back.report.handoff, straight.report.handoff);
  EXPECT_EQ(FileBytes(), straight_file);
  EXPECT_NE(FileBytes(), record_before);
  // Ended as the game means: nothing left in the middle any more.
  EXPECT_TRUE(left.kept.empty());
}

TEST_F(LondonCarryOn, NoStartsTheChapterFromItsBeginningAndSaysSo) {
  LeaveAtTheMuseum();
  const auto again = Play(Wait(kQuestion) + Typed("n") + Wait("from its beginning.") +
                              Wait("6)  Facts about the Korindel.") + "end\n",
                          Kept());
  EXPECT_EQ(again.report.status, driver::RunStatus::kCompleted) << again.err;
}

// What is kept is not what this chapter can carry on from: the child is
// told, the chapter starts from its beginning, the record stays as it was.
TEST_F(LondonCarryOn, ADamagedOrForeignRecordingIsRefusedAndTheChapterStartsFromItsBeginning) {
  struct Damage {
    const char* name;
    std::string (*change)(std::string kept);
  };
  const Damage damages[] = {
      {"not a chapter at all", [](std::string) { return std::string("MZ\x90\x00garbage"); }},
      {"another player's",
       [](std::string kept) {
         kept.replace(kept.find("player 1\n"), 9, "player 7\n");
         return kept;
       }},
      {"a recording torn in its head", [](std::string kept) { return kept.substr(0, 300); }},
      {"a key that is not the one given",
       [](std::string kept) {
         kept.replace(kept.find("key space"), 9, "key enter");
         return kept;
       }},
  };
  LeaveAtTheMuseum();
  const std::string kept = left.kept.at("1");
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    left.kept["1"] = damage.change(kept);
    const auto record_before = FileBytes();
    const bool asked = damage.change == damages[3].change;
    const auto refused =
        Play((asked ? Wait(kQuestion) + Typed("y") : std::string()) + Wait(kStartsAgain) +
                 Wait("6)  Facts about the Korindel.") + "end\n",
             Kept());
    EXPECT_EQ(refused.report.status, driver::RunStatus::kCompleted) << refused.err;
    EXPECT_NE(refused.err.find("it starts from its beginning"), std::string::npos) << refused.err;
    EXPECT_EQ(FileBytes(), record_before);
  }
}

// The power went as the last flush was being written: the torn last line
// is dropped and the child carries on from the last whole one, never from
// the chapter's beginning.
TEST_F(LondonCarryOn, AKeptTextTornByAPowerCutCarriesOnFromItsLastWholeLine) {
  LeaveAtTheMuseum();
  const std::string kept = left.kept.at("1");
  const std::size_t recording = kept.find("\nexact ");
  const std::size_t last_check = kept.rfind("\ncheck ");
  ASSERT_NE(recording, std::string::npos);
  ASSERT_NE(last_check, std::string::npos);
  // Torn two digits into the last checksum, the child is back at the museum's very page.
  left.kept["1"] = kept.substr(0, last_check + 9);
  const auto torn_at_the_end = Play(
      Wait(kQuestion) + Typed("y") + Wait("Press <RETURN> to continue") + "screen back.txt\nend\n",
      Kept());
  ASSERT_EQ(torn_at_the_end.report.status, driver::RunStatus::kCompleted) << torn_at_the_end.err;
  EXPECT_EQ(Dumped("back.txt"), Dumped("left.txt"));
  // Torn halfway through what was played, London goes on from an earlier moment.
  left.kept["1"] = kept.substr(0, recording + (kept.size() - recording) / 2);
  const auto torn_halfway =
      Play(Wait(kQuestion) + Typed("y") + Wait("Press <ESC> to Abort") + "end\n", Kept());
  EXPECT_EQ(torn_halfway.report.status, driver::RunStatus::kCompleted) << torn_halfway.err;
  EXPECT_EQ(torn_halfway.err.find("it starts from its beginning"), std::string::npos)
      << torn_halfway.err;
}

}  // namespace
}  // namespace korindel::episode3::testing
