// Chapter three for a player with a record: the completion saves into it,
// ESC and the disk prompt leave it as it was, a disk error during the save
// is put right and the save goes on, and a debt is stored as it is.
#include <gtest/gtest.h>

#include <fstream>

#include "launcher/launcher.h"
#include "tests/episode3/london_scenario.h"
#include "tests/support/memory_disk.h"

namespace korindel::episode3::testing {
namespace {

using korindel::testing::DiskOperation;
using korindel::testing::MemoryDisk;
using state::PlayerRecord;

// The eight achievements, with a visit to the bank that names the player
// on the way: £1190 and five days.
std::string FindEverythingAsJohn() {
  return VisitAndContinue("3. Lloyds") + Visit("4. Coutts & Co.") +
         "wait \"quest, costing you £20, John smith.\"\n" + Continue() +
         Visit("9. The Meteorological Office") + Continue() +
         "wait \"EXTRACT FROM THE NAVAL JOURNAL\"\n" + Continue() +
         VisitAndContinue("13. National Maritime Museum") +
         VisitAndContinue("29. The British Museum") +
         VisitAndContinue("20. Royal Geographical Society") +
         VisitAndContinue("28. Hatton Gardens") + Visit("21. London Airport") +
         "wait \"Which size would you like? >\"\ntype \"s\"\n" +
         Visit("22. Helicopter Services Ltd.") + "wait \"Each takeoff costs\"\ntype \"m\"\n" +
         "wait \"CONGRATULATIONS!\"\n"
         "expect \"It took you 5 days to gather it, so\"\n"
         "expect \"you have £8310 left for the remaining stages.\"\n"
         "wait \"Do you want to carry on? >\"\n";
}

// John, who finished chapter two with £9500, is record 2 of two.
PlayerRecord John() {
  PlayerRecord record = PlayerRecord::Fresh("JOHN SMITH", 3, 11, 'M');
  record.set_chapters_done(2);
  record.set_capital(9500);
  record.set_chapter_two_score(60);
  record.set_chapter_two_variant(4);
  return record;
}

class LondonRecord : public LondonScenario {
 protected:
  LondonRecord() { Store({PlayerRecord::Fresh("ANN", 1, 9, 'F'), John()}); }
  driver::RunSettings JohnsSettings() const { return PlayerSettings(2, 9500, 3); }
};

TEST_F(LondonRecord, CompletionSavesTheChapterInTheRecordAndStops) {
  const auto before = FileBytes();
  const auto result =
      Play(ReadBriefing() + FindEverythingAsJohn() + "type \"n\"\n", JohnsSettings());
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(result.byte(3), 8310 % 256);
  EXPECT_EQ(result.byte(4), 8310 / 256);
  EXPECT_EQ(result.byte(12), 3);
  EXPECT_EQ(result.byte(13), 8);
  EXPECT_EQ(result.byte(14), 90);  // ten half days

  PlayerRecord expected = John();
  expected.set_chapters_done(3);
  expected.set_capital(8310);
  expected.set_chapter_three_score(90);
  expected.set_amount_one(3);
  expected.set_amount_two(8);
  const auto after = FileBytes();
  ASSERT_EQ(after.size(), 72u);
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 36, after.begin()));  // Ann's
  EXPECT_EQ(Record(2).bytes(), expected.bytes());
}

TEST_F(LondonRecord, YesAtTheCarryOnQuestionNamesChapterFour) {
  const auto result =
      Play(ReadBriefing() + FindEverythingAsJohn() + "type \"Y\"\n", JohnsSettings());
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '4');
  EXPECT_EQ(Record(2).chapters_done(), 3);
}

TEST_F(LondonRecord, EscapeAtTheCarryOnQuestionKeepsTheRecordButNotTheBytes) {
  const auto before = FileBytes();
  const auto result = Play(ReadBriefing() + FindEverythingAsJohn() + "key esc\n", JohnsSettings());
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(result.byte(3) + 256 * result.byte(4), 8310);
  EXPECT_EQ(result.byte(12), 3);
  EXPECT_EQ(result.byte(13), 8);
  EXPECT_EQ(result.byte(14), 90);
  EXPECT_EQ(FileBytes(), before);
}

// A purchase that leaves the capital in debt still completes the chapter
// when it brings the eighth achievement. The record keeps the debt; the
// two bytes cannot carry it, and hand on nothing.
TEST_F(LondonRecord, ADebtIsStoredInTheRecordAndHandedOnAsNothing) {
  PlayerRecord poor = John();
  poor.set_capital(1200);
  Store({PlayerRecord::Fresh("ANN", 1, 9, 'F'), poor});
  const auto result =
      Play(ReadBriefing() + VisitAndContinue("3. Lloyds") + Visit("9. The Meteorological Office") +
               Continue() + "wait \"EXTRACT FROM THE NAVAL JOURNAL\"\n" + Continue() +
               VisitAndContinue("13. National Maritime Museum") +
               VisitAndContinue("29. The British Museum") +
               VisitAndContinue("20. Royal Geographical Society") +
               VisitAndContinue("28. Hatton Gardens") + Visit("22. Helicopter Services Ltd.") +
               "wait \"Each takeoff costs\"\ntype \"S\"\nwait \"Cash Remaining : £810\"\n" +
               Visit("21. London Airport") + "wait \"Which size would you like? >\"\ntype \"r\"\n" +
               "wait \"you have £-570 left for the remaining stages.\"\n"
               "wait \"Do you want to carry on? >\"\ntype \"y\"\n",
           PlayerSettings(2, 1200, 3));
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '4');
  EXPECT_EQ(result.byte(3), 0);
  EXPECT_EQ(result.byte(4), 0);
  EXPECT_EQ(result.byte(14), 91);
  const PlayerRecord saved = Record(2);
  EXPECT_EQ(saved.capital(), -570);
  EXPECT_EQ(saved.bytes()[11], 0xC6);  // -570 as two's complement, low byte first
  EXPECT_EQ(saved.bytes()[12], 0xFD);
  EXPECT_EQ(saved.amount_one(), 2);
  EXPECT_EQ(saved.amount_two(), 15);
}

// A drive that holds the player's disk, except for the opens a test takes
// it out for: then it holds a blank disk.
class DiskTakenOut final : public state::Disk {
 public:
  explicit DiskTakenOut(std::vector<int> opens_without_it) : out_(std::move(opens_without_it)) {}

  std::unique_ptr<state::RandomAccessFile> OpenOrCreate(const std::string& name) override {
    ++opens_;
    in_drive_ = std::find(out_.begin(), out_.end(), opens_) == out_.end() ? &player_disk : &blank;
    return in_drive_->OpenOrCreate(name);
  }
  bool Exists(const std::string& name) override { return in_drive_->Exists(name); }
  void Remove(const std::string& name) override { in_drive_->Remove(name); }

  MemoryDisk player_disk;
  MemoryDisk blank;

 private:
  std::vector<int> out_;
  int opens_ = 0;
  MemoryDisk* in_drive_ = &player_disk;
};

void StoreOn(state::Disk& disk, const std::vector<PlayerRecord>& records) {
  state::PlayerFile file(disk);
  for (std::size_t i = 0; i < records.size(); ++i) file.Write(static_cast<int>(i) + 1, records[i]);
}

// The save opens the file a second time: the disk has been taken out.
TEST_F(LondonRecord, TheDiskPromptAtTheSaveWaitsForThePlayersDisk) {
  DiskTakenOut drive({2});
  StoreOn(drive.player_disk, {PlayerRecord::Fresh("ANN", 1, 9, 'F'), John()});
  driver::RunSettings settings = JohnsSettings();
  settings.disk = &drive;
  const auto result = Play(ReadBriefing() + FindEverythingAsJohn() +
                               "type \"n\"\n"
                               "wait \"Insert the disk containing\"\n"
                               "expect \"KORINDEL.DAT in drive C:\"\n"
                               "expect \"(Press <ESC> to Abort)\"\n"
                               "key space\n",
                           settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_FALSE(drive.blank.has(state::PlayerFile::kFileName));  // no empty file left behind
  EXPECT_EQ(state::PlayerFile(drive.player_disk).Read(2).chapter_three_score(), 90);
}

TEST_F(LondonRecord, EscapeAtTheDiskPromptLeavesTheRecordAsItWas) {
  DiskTakenOut drive({2});
  StoreOn(drive.player_disk, {PlayerRecord::Fresh("ANN", 1, 9, 'F'), John()});
  const auto before = drive.player_disk.file(state::PlayerFile::kFileName);
  driver::RunSettings settings = JohnsSettings();
  settings.disk = &drive;
  const auto result = Play(ReadBriefing() + FindEverythingAsJohn() +
                               "type \"y\"\nwait \"Insert the disk containing\"\nkey esc\n",
                           settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(result.byte(14), 90);
  EXPECT_EQ(drive.player_disk.file(state::PlayerFile::kFileName), before);
}

// The drive is not ready when the record is written back: the player puts
// it right and the write is tried again.
TEST_F(LondonRecord, ADiskErrorDuringTheSaveIsPutRightAndTheSaveGoesOn) {
  MemoryDisk disk;
  StoreOn(disk, {PlayerRecord::Fresh("ANN", 1, 9, 'F'), John()});
  disk.Fail(DiskOperation::kWrite, state::dos_error::kDiskNotReady);
  const int writes_before = disk.count(DiskOperation::kWrite);
  driver::RunSettings settings = JohnsSettings();
  settings.disk = &disk;
  const auto result = Play(ReadBriefing() + FindEverythingAsJohn() +
                               "type \"y\"\n"
                               "wait \"or <ESC> to Abort.\"\n"
                               "expect \"DISK DRIVE NOT READY\"\n"
                               "expect \"Please correct this error if possible\"\n"
                               "key space\n",
                           settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '4');
  EXPECT_EQ(disk.count(DiskOperation::kWrite) - writes_before, 2);  // failed, then repeated
  const PlayerRecord saved = state::PlayerFile(disk).Read(2);
  EXPECT_EQ(saved.chapters_done(), 3);
  EXPECT_EQ(saved.capital(), 8310);
}

// From the launcher's sign-in: John carries on after chapter two, plays
// London, and is handed on to chapter four with his record saved.
TEST_F(LondonRecord, JohnSignsInCarriesOnAndIsHandedToChapterFour) {
  driver::RunSettings settings = BaseSettings();
  settings.champion = false;
  settings.start_dispatch_code = '0';
  driver::ProgramRegistry launcher_and_london;
  launcher_and_london.Add('0', [] { return std::make_unique<launcher::Launcher>(); });
  launcher_and_london.Add('3', [] { return std::make_unique<ChapterThree>(); });
  const auto result = korindel::testing::PlayScenario(
      launcher_and_london,
      "wait \"Please type in your Name\"\ntype \"john smith\"\nkey enter\n"
      "wait \"game, you had just completed Chapter 2,\"\nexpect \"with £9500 of your capital "
      "left.\"\n"
      "wait \"you left off? > Y\"\nkey enter\n" +
          ReadBriefing() + FindEverythingAsJohn() + "type \"y\"\n",
      settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.report.programs_started, 2);
  EXPECT_EQ(result.byte(16), '4');
  EXPECT_EQ(result.byte(1), 2);
  EXPECT_EQ(result.byte(3) + 256 * result.byte(4), 8310);
  EXPECT_EQ(result.byte(12), 3);
  EXPECT_EQ(result.byte(13), 8);
  EXPECT_EQ(result.byte(14), 90);
  const PlayerRecord saved = Record(2);
  EXPECT_EQ(saved.chapters_done(), 3);
  EXPECT_EQ(saved.capital(), 8310);
  EXPECT_EQ(saved.chapter_three_score(), 90);
  EXPECT_EQ(saved.chapter_two_score(), 60);  // left as it was
}

// Started under chapter two's code, the chapter stops the game without a
// word and without touching the player file.
TEST_F(LondonRecord, StartedUnderAnotherCodeItStopsTheGameWithoutAWord) {
  const auto before = FileBytes();
  driver::RunSettings settings = JohnsSettings();
  settings.start_dispatch_code = '2';
  driver::ProgramRegistry misfiled;
  misfiled.Add('2', [] { return std::make_unique<ChapterThree>(); });
  const auto result = korindel::testing::PlayScenario(misfiled, "screen blank.txt\n", settings);
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(result.report.programs_started, 1);
  std::ifstream in(directory.path() / "blank.txt");
  for (std::string row; std::getline(in, row);) {
    EXPECT_EQ(row.find_first_not_of(' '), std::string::npos) << row;
  }
  EXPECT_EQ(FileBytes(), before);
}

// Record 5 in a file of two: the wrong disk. The prompt names the drive;
// ESC stops the game and the file is left as it is.
TEST_F(LondonRecord, ARecordNotInTheFileAsksForTheDiskAtTheStart) {
  const auto before = FileBytes();
  const auto result = Play(
      "wait \"KORINDEL.DAT in drive C:\"\nkey space\n"
      "wait \"Insert the disk containing\"\nkey esc\n",
      PlayerSettings(5, 9500, 3));
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace korindel::episode3::testing
