// How every chapter starts and ends: the dispatch check, Champion mode, the
// player's record on the disk (and the disk prompt until it is), the save
// of results, the music heard to its end and the score from a penalty.
#include "common/chapter_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/exits.h"
#include "common/program.h"
#include "machine/screen_text.h"
#include "state/player_file.h"
#include "tests/support/each_chapter.h"
#include "tests/support/memory_disk.h"
#include "tests/support/test_machine.h"

namespace korindel::common {
namespace {

using state::PlayerRecord;
using testing::DiskOperation;

class ChapterRunTest : public ::testing::Test {
 protected:
  // A player handed on by the launcher: record 2, £9000 at level 3, a girl
  // playing from drive C.
  ChapterRunTest() {
    // Numbers are split into two bytes, low and high: 9000 gives 40 and 35, and 35 × 256 + 40 is
    // 9000 again.
    handoff.Write(state::handoff_byte::kRecordNumberLow, 2);
    handoff.Write(state::handoff_byte::kRecordNumberHigh, 0);
    handoff.Write(state::handoff_byte::kCapitalLow, 9000 % 256);
    handoff.Write(state::handoff_byte::kCapitalHigh, 9000 / 256);
    handoff.Write(state::handoff_byte::kLevel, 3);
    handoff.Write(state::handoff_byte::kSex, 'F');
    handoff.Write(state::handoff_byte::kDriveLetter, 'C');
    handoff.Write(state::handoff_byte::kHelicopter, 5);
    handoff.Write(state::handoff_byte::kTicket, 11);
  }

  // Writes from record 1 upwards, replacing what is there and appending the rest. Called with 5 on
  // a file of four, it writes the same four again and adds the fifth.
  void StoreRecords(int count) {
    state::PlayerFile file(disk);
    for (int k = 1; k <= count; ++k) {
      file.Write(k, PlayerRecord::Fresh("PLAYER " + std::to_string(k), 2, 9, 'M'));
    }
  }
  std::vector<std::uint8_t> FileBytes() { return disk.file(state::PlayerFile::kFileName); }
  // Runs the chapter's start-up (and then `after`) the way its program would.
  ChapterPlayer StartChapter(
      int chapter, const std::function<void(ChapterRun&, const ChapterPlayer&)>& after = {}) {
    handoff.Write(state::handoff_byte::kDispatch, DispatchCodeOfChapter(chapter));
    ChapterRun run(services, testing::SettingsOfChapter(chapter, {}));
    // Declared outside the run, so a start-up that stops the game returns a default player. Tests
    // of a stop therefore look at a flag of their own or at the dispatch byte.
    ChapterPlayer player;
    run.Run([&] {
      player = run.StartUp();
      if (after) after(run, player);
    });
    return player;
  }
  // Each time the chapter waits for a key: the screen's rows as text.
  void WatchPrompts() {
    // Takes the place of any earlier callback, so a test that needs to act while a key is awaited
    // registers its own and fills `prompts` itself.
    machine.front_end.OnKeyWait([this](const platform::Machine& m) {
      prompts.push_back(platform::ScreenAsUtf8(m.video()));
    });
  }

  // The order matters: the context is built from the three members above it, and the services from
  // the context.
  testing::TestMachine machine;
  state::HandoffBlock handoff;
  testing::MemoryDisk disk;
  ProgramContext context{machine.machine, handoff, ".", &disk};
  ProgramServices services{context};
  std::vector<std::string> prompts;
};

TEST_F(ChapterRunTest, AChapterStartedUnderAnotherCodeStopsTheGameWithoutAWord) {
  // '2' is chapter two's code, while the run below is chapter one.
  handoff.Write(state::handoff_byte::kDispatch, '2');
  ChapterRun run(services, testing::SettingsOfChapter(1, {}));
  bool played = false;
  run.Run([&] {
    run.StartUp();
    played = true;
  });
  EXPECT_FALSE(played);
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
  // The code is checked before the disk is touched.
  EXPECT_EQ(disk.count(DiskOperation::kOpen), 0);
  EXPECT_EQ(platform::ScreenAsUtf8(machine.video()).find_first_not_of(" \n"), std::string::npos);
}

TEST_F(ChapterRunTest, ChampionModePlaysWithoutThePlayerFile) {
  handoff.Write(state::handoff_byte::kChampion, 1);
  // The block still holds record 2, £9000 and level 3, and there is no player file, so the values
  // expected below can come from neither.
  for (int chapter : {1, 4}) {
    const ChapterPlayer player = StartChapter(chapter);
    EXPECT_TRUE(player.champion);
    EXPECT_EQ(player.name, "Champion");
    EXPECT_EQ(player.capital, 8000);
    EXPECT_EQ(player.level, 5);
    EXPECT_EQ(player.sex, 'F');
    EXPECT_EQ(player.amount_one, 300);
    EXPECT_EQ(player.amount_two, 800);
  }
  EXPECT_EQ(disk.count(DiskOperation::kOpen), 0);
  EXPECT_FALSE(disk.has(state::PlayerFile::kFileName));
}

TEST_F(ChapterRunTest, ThePlayerComesFromTheBlockAndTheNameFromTheRecordRecased) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  // The first character keeps its case and the rest are lowered before blanks are trimmed. In "
  // Ann" the blank is the first character, so the A is lowered too and "ann" remains.
  for (const Case& test : {Case{"JOHN SMITH", "John smith"}, Case{"mARY", "mary"},
                           Case{" Ann", "ann"}, Case{"Bo", "Bo"}}) {
    // Emptied so that each name starts from the same three records.
    disk.file(state::PlayerFile::kFileName).clear();
    StoreRecords(3);
    state::PlayerFile(disk).Write(2, PlayerRecord::Fresh(test.stored, 3, 11, 'F'));
    const ChapterPlayer player = StartChapter(4);
    EXPECT_EQ(player.name, test.shown) << test.stored;
    EXPECT_FALSE(player.champion);
    EXPECT_EQ(player.record_number, 2);
    // A fresh level 3 record holds 13000 − 3000 = 10000, so 9000 shows that the capital was taken
    // from the block and not from the file.
    EXPECT_EQ(player.capital, 9000);
    EXPECT_EQ(player.level, 3);
    EXPECT_EQ(player.drive_text, "C:");
    // A hundred for each unit in the block: helicopter 5 gives 500 and ticket 11 gives 1100.
    EXPECT_EQ(player.amount_one, 500);
    EXPECT_EQ(player.amount_two, 1100);
    EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '4');
  }
}

TEST_F(ChapterRunTest, AShortFileBringsTheDiskPromptUntilTheRecordIsThere) {
  // Record 5 is asked for while the file holds four, so the file is there but too short.
  handoff.Write(state::handoff_byte::kRecordNumberLow, 5);
  handoff.Write(state::handoff_byte::kDriveLetter, 'B');
  StoreRecords(4);
  const auto before = FileBytes();
  machine.front_end.OnKeyWait([&](const platform::Machine& m) {
    prompts.push_back(platform::ScreenAsUtf8(m.video()));
    // The file with four records is left as it was while the prompt shows.
    EXPECT_EQ(FileBytes(), before);
    // The first key finds the file still short and brings the prompt back. The fifth record is
    // added while the second key is awaited, so the look after that key finds it.
    if (prompts.size() == 2) StoreRecords(5);
  });
  machine.front_end.Press({testing::Key('x'), testing::Key(' ')});
  const ChapterPlayer player = StartChapter(2);
  ASSERT_EQ(prompts.size(), 2u);
  for (const char* line : {"Insert the disk containing", "KORINDEL.DAT in drive B:",
                           "and press a key.", "(Press <ESC> to Abort)"}) {
    EXPECT_NE(prompts[0].find(line), std::string::npos) << line;
  }
  EXPECT_EQ(player.name, "Player 5");
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '2');
  // The prompt's window is closed again.
  EXPECT_EQ(platform::ScreenAsUtf8(machine.video()).find("Insert"), std::string::npos);
}

TEST_F(ChapterRunTest, EscAtTheDiskPromptStopsTheGameAndLeavesNoEmptyFile) {
  // No record was stored, so opening the player file creates an empty one, which has to be gone
  // again at the end.
  machine.front_end.Press(testing::Escape());
  WatchPrompts();
  bool played = false;
  StartChapter(3, [&](ChapterRun&, const ChapterPlayer&) { played = true; });
  EXPECT_FALSE(played);
  EXPECT_EQ(prompts.size(), 1u);
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
  EXPECT_FALSE(disk.has(state::PlayerFile::kFileName));
}

TEST_F(ChapterRunTest, TheSaveReplacesOnlyThePlayersRecord) {
  StoreRecords(3);
  const auto before = FileBytes();
  StartChapter(3, [](ChapterRun& run, const ChapterPlayer& player) {
    run.HandOnTo(true);
    run.SaveResults(player, [](PlayerRecord& record) {
      record.set_chapters_done(3);
      record.set_chapter_three_score(77);
      // A negative capital has to survive the two signed bytes: −120 is stored as 136 and 255.
      record.set_capital(-120);
    });
  });
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '4');
  const auto after = FileBytes();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    // Bytes 36 to 71 divide to 1 and are record 2; all others must be as they were.
    if (i / PlayerRecord::kSize != 1) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  const PlayerRecord saved = state::PlayerFile(disk).Read(2);
  EXPECT_EQ(saved.chapters_done(), 3);
  EXPECT_EQ(saved.chapter_three_score(), 77);
  EXPECT_EQ(saved.capital(), -120);
  EXPECT_EQ(saved.player_name().substr(0, 8), "PLAYER 2");
}

TEST_F(ChapterRunTest, ChampionModeSetsByteSixteenButSavesNothing) {
  handoff.Write(state::handoff_byte::kChampion, 1);
  bool filled = false;
  StartChapter(2, [&](ChapterRun& run, const ChapterPlayer& player) {
    // False stands for a chapter that does not lead on, so '9' is expected even though nothing is
    // saved.
    run.HandOnTo(false);
    // The function that fills the record must not even be called, as a champion has no record to
    // fill.
    run.SaveResults(player, [&](PlayerRecord&) { filled = true; });
  });
  EXPECT_FALSE(filled);
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
  EXPECT_EQ(disk.count(DiskOperation::kOpen), 0);
}

TEST_F(ChapterRunTest, EscAtTheSavesDiskPromptKeepsTheRecordAndStops) {
  StoreRecords(2);
  machine.front_end.Press(testing::Escape());
  std::vector<platform::VideoMode> modes;
  // Notes the video mode at each key wait, to show which screen the prompt was drawn on.
  machine.front_end.OnKeyWait(
      [&](const platform::Machine& m) { modes.push_back(m.video().mode()); });
  StartChapter(4, [&](ChapterRun& run, const ChapterPlayer& player) {
    // The disk was changed during play: the player's record is not there.
    disk.file(state::PlayerFile::kFileName).resize(PlayerRecord::kSize);
    // Set after the start-up, so the text mode seen at the prompt must come from the save itself.
    machine.video().SetMode(platform::VideoMode::kGraphics320);
    run.HandOnTo(true);
    run.SaveResults(player, [](PlayerRecord& record) { record.set_chapters_done(4); });
    // Reached only if SaveResults returns; after ESC it has to leave the chapter's body instead.
    ADD_FAILURE() << "the save went on after ESC";
  });
  // HandOnTo had already written the code after chapter four, and the stop replaces it.
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
  // A graphics chapter asks for the disk on the text screen.
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0], platform::VideoMode::kText80);
  EXPECT_EQ(FileBytes().size(), static_cast<std::size_t>(PlayerRecord::kSize));
  EXPECT_EQ(state::PlayerFile(disk).Read(1).chapters_done(), 0);
}

TEST_F(ChapterRunTest, ADriveNotReadyDuringTheSaveRetriesTheWrite) {
  StoreRecords(2);
  machine.front_end.Press(testing::Key(' '));
  WatchPrompts();
  StartChapter(2, [&](ChapterRun& run, const ChapterPlayer& player) {
    // Set only once the chapter is running, because StoreRecords writes through the same disk and
    // would meet the failure first.
    disk.Fail(DiskOperation::kWrite, state::dos_error::kDiskNotReady);
    run.HandOnTo(true);
    run.SaveResults(player, [](PlayerRecord& record) { record.set_chapters_done(2); });
  });
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_NE(prompts[0].find("DISK DRIVE NOT READY"), std::string::npos);
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '3');
  EXPECT_EQ(state::PlayerFile(disk).Read(2).chapters_done(), 2);
  EXPECT_EQ(state::PlayerFile(disk).Read(1).chapters_done(), 0);
}

TEST_F(ChapterRunTest, TheEndHearsTheTuneOutAndChapterOneGoesBackToText) {
  for (int chapter : {1, 2}) {
    handoff.Write(state::handoff_byte::kDispatch, DispatchCodeOfChapter(chapter));
    ChapterRun run(services, testing::SettingsOfChapter(chapter, {}));
    run.Run([&] {
      machine.video().SetMode(platform::VideoMode::kGraphics320);
      // The mb makes the tune play in the background, so notes are still queued when the exit is
      // thrown. Run catches the exit and must wait for them before it returns.
      machine.machine.Play("mb t120 l4 cdefg");
      EXPECT_GT(machine.machine.QueuedNotes(), 0);
      throw PlainExit{};
    });
    EXPECT_EQ(machine.machine.QueuedNotes(), 0);
    // Both sides are compared, so the line also checks that chapter two stays in graphics mode.
    EXPECT_EQ(machine.video().mode() == platform::VideoMode::kText80, chapter == 1);
  }
}

TEST(ChapterScore, TheFirstFiftyPointsCountFullyAndTheRestHalf) {
  struct Case {
    int penalty;
    int score;
  };
  // Half points are dropped from the deduction: 51 costs 50 + 0 and leaves 50, 52 costs 50 + 1 and
  // leaves 49, 149 costs 50 + 49 and leaves 1. From 150 on the score stays at 0.
  for (const Case& test : {Case{0, 100}, Case{30, 70}, Case{50, 50}, Case{51, 50}, Case{52, 49},
                           Case{60, 45}, Case{149, 1}, Case{150, 0}, Case{400, 0}}) {
    EXPECT_EQ(ChapterScore(test.penalty), test.score) << test.penalty;
  }
}

TEST(HandOn, EachChapterNamesTheNextOrStops) {
  for (int chapter = 1; chapter <= 4; ++chapter) {
    // Everything is made anew for each chapter, so no code is carried over from the one before.
    // HandOnTo is called without a start-up or a save, as it only sets the byte.
    testing::TestMachine machine;
    state::HandoffBlock handoff;
    ProgramContext context{machine.machine, handoff, "."};
    ProgramServices services{context};
    ChapterRun run(services, testing::SettingsOfChapter(chapter, {}));
    run.HandOnTo(true);
    // Chapter one gives '2' and chapter four gives '5', the code that follows the last chapter.
    EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '1' + chapter);
    run.HandOnTo(false);
    EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
  }
}

}  // namespace
}  // namespace korindel::common
