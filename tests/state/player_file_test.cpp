/*
 * Checks how a player's 36 bytes are laid out and how PlayerFile finds, adds and replaces such
 * records. The record tests look at single bytes. The PlayerFileTest cases run on a MemoryDisk,
 * whose bytes they can set beforehand, inspect afterwards or make fail. The last test repeats the
 * basics in a real folder. Records are numbered from 1, so record k starts at byte (k − 1) × 36.
 */
#include "state/player_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/memory_disk.h"
#include "tests/support/temporary_directory.h"

namespace korindel::state {
namespace {

using testing::MemoryDisk;

TEST(PlayerRecord, LayoutFieldByField) {
  PlayerRecord record = PlayerRecord::Fresh("Tom", 1, 9, 'M');
  record.set_chapter_two_score(-2);
  // One above 8224, the value of two untouched spaces (32 + 32 × 256), so a written score is told
  // from a blank one.
  record.set_final_score(8224 + 1);
  const auto& b = record.bytes();
  EXPECT_EQ(std::string(b.begin(), b.begin() + 10), "Tom       ");
  EXPECT_EQ(b[10], '0');
  EXPECT_EQ(b[11] | b[12] << 8, 12000);  // 13000 − 1000 × level, low byte first
  EXPECT_EQ(b[13], 1);
  EXPECT_EQ(b[15], 9);
  EXPECT_EQ(b[17], 'M');
  EXPECT_EQ(b[20], 0xFE);  // −2 in two's complement
  EXPECT_EQ(b[21], 0xFF);
  EXPECT_EQ(b[26], ' ');  // the spare field stays blank
  EXPECT_EQ(b[27], ' ');
  EXPECT_EQ(record.chapter_two_score(), -2);
  EXPECT_EQ(record.final_score(), 8225);
  // Fields nobody wrote read as two spaces: 8224.
  for (int field :
       {record.chapter_one_result(), record.chapter_three_score(), record.chapter_four_score(),
        record.amount_one(), record.amount_two(), record.chapter_two_variant()}) {
    EXPECT_EQ(field, PlayerRecord::kUntouched);
  }
  EXPECT_EQ(PlayerRecord::Fresh("Eve", 5, 14, 'F').capital(), 8000);
}

TEST(PlayerRecord, ChaptersDoneReadsADigitAndZeroOtherwise) {
  PlayerRecord record;
  EXPECT_EQ(record.chapters_done(), 0);  // a space
  record.set_chapters_done(4);
  EXPECT_EQ(record.bytes()[10], '4');
  EXPECT_EQ(record.chapters_done(), 4);
  PlayerRecord::Bytes bytes = record.bytes();
  // Changed in a copy of the bytes and made into a new record, which puts a character there that
  // is no digit.
  bytes[10] = 'X';
  EXPECT_EQ(PlayerRecord(bytes).chapters_done(), 0);
}

TEST(PlayerRecord, NamesAreCutPaddedTrimmedAndShownAsTheChaptersShowThem) {
  EXPECT_EQ(PlayerRecord::Fresh("Bartholomew", 1, 9, 'M').player_name(), "Bartholome");
  EXPECT_EQ(TrimmedName(" Tom "), "Tom");
  EXPECT_EQ(DisplayName(PlayerRecord::Fresh("JOHN", 1, 9, 'M')), "John");
  EXPECT_EQ(DisplayName(PlayerRecord::Fresh("mary", 1, 9, 'F')), "mary");
}

class PlayerFileTest : public ::testing::Test {
 protected:
  MemoryDisk disk;
  // Asking for the file also creates it, empty, if it is not there yet. The reference stays good
  // while the file grows, since the map does not move its entries.
  MemoryDisk::Bytes& bytes() { return disk.file(PlayerFile::kFileName); }
};

TEST_F(PlayerFileTest, AMissingFileIsCreatedEmptyAndTheFirstPlayerIsRecordOne) {
  PlayerFile file(disk);
  // Asked through has(), because bytes() would itself create the file and hide a missing one.
  EXPECT_TRUE(disk.has(PlayerFile::kFileName));
  EXPECT_EQ(file.Count(), 0);
  EXPECT_FALSE(file.FindByName("Tom"));
  file.Write(file.Count() + 1, PlayerRecord::Fresh("Tom", 1, 9, 'M'));
  EXPECT_EQ(bytes().size(), 36u);
  EXPECT_EQ(file.Count(), 1);
}

// A child whose name sits inside a sibling's (Ann in Joanne, Tom in Tomas)
// is another player: only the whole name, case-blind, finds a record.
TEST_F(PlayerFileTest, FindsTheWholeNameCaseBlindInRecordOrder) {
  PlayerFile file(disk);
  file.Write(1, PlayerRecord::Fresh("JOANNE", 1, 9, 'F'));
  file.Write(2, PlayerRecord::Fresh("ANN", 1, 9, 'F'));
  file.Write(3, PlayerRecord::Fresh("JOHN", 2, 10, 'M'));
  file.Write(4, PlayerRecord::Fresh("Tomas", 1, 8, 'M'));
  file.Write(5, PlayerRecord::Fresh("john", 3, 6, 'M'));
  struct Case {
    const char* typed;
    std::optional<int> found;
  };
  // John is in records 3 and 5, and the lower number wins. Spaces around the typed name are
  // dropped, so three spaces leave an empty name, which finds nobody.
  for (const Case& test :
       {Case{"ANN", 2}, Case{"ann", 2}, Case{"john", 3}, Case{"  John ", 3}, Case{"Tom", {}},
        Case{"TOMAS", 4}, Case{"Tomasz", {}}, Case{"JO", {}}, Case{"ZOE", {}}, Case{"   ", {}}}) {
    EXPECT_EQ(file.FindByName(test.typed), test.found) << test.typed;
  }
}

TEST_F(PlayerFileTest, AShortTailIsReplacedByTheNextRecord) {
  bytes().assign(100, 'x');  // two records and 28 stray bytes
  PlayerFile file(disk);
  EXPECT_EQ(file.Count(), 2);
  // Record 3 starts at byte 72, over the 28 stray bytes, and ends the file at 3 × 36 = 108. Byte
  // 71 is the last of record 2 and has to survive.
  file.Write(3, PlayerRecord::Fresh("Tom", 1, 9, 'M'));
  EXPECT_EQ(bytes().size(), 108u);
  EXPECT_EQ(bytes()[71], 'x');
  EXPECT_EQ(bytes()[72], 'T');
  EXPECT_EQ(file.Count(), 3);
}

TEST_F(PlayerFileTest, AWriteReplacesOneRecordWholeAndTouchesNoOther) {
  PlayerFile file(disk);
  for (int k = 1; k <= 3; ++k)
    file.Write(k, PlayerRecord::Fresh("P" + std::to_string(k), 1, 9, 'M'));
  // A copy, not a reference: the write below changes the disk's own bytes.
  const MemoryDisk::Bytes before = bytes();
  PlayerRecord record = file.Read(2);
  record.set_chapters_done(1);
  record.set_chapter_one_result(100);
  file.Write(2, record);
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Record 2 takes bytes 36 to 71; the rest belong to its neighbours.
    if (i < 36 || i >= 72) {
      ASSERT_EQ(bytes()[i], before[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(file.Read(2), record);
}

TEST_F(PlayerFileTest, DiskErrorsReachTheCallerWithTheirNumber) {
  // Fails one open only. The file in the try block uses it up, so the second PlayerFile below
  // opens normally.
  disk.Fail(testing::DiskOperation::kOpen, dos_error::kDiskNotReady);
  try {
    PlayerFile file(disk);
    FAIL() << "opened a file on a drive that is not ready";
  } catch (const DiskError& error) {
    EXPECT_EQ(error.number(), dos_error::kDiskNotReady);
  }
  PlayerFile file(disk);
  disk.Fail(testing::DiskOperation::kWrite, dos_error::kDiskFull);
  EXPECT_THROW(file.Write(1, PlayerRecord::Fresh("Tom", 1, 9, 'M')), DiskError);
  // The memory disk fails before it stores anything, so the count has to stay 0 after the lost
  // write.
  EXPECT_EQ(file.Count(), 0);
}

TEST_F(PlayerFileTest, AFullFileTakesNoMorePlayersAndSaysSo) {
  // A full file with a tail one byte short of another record, which must not be counted. The cast
  // comes first so that the product is worked out in the wider type.
  bytes().assign(static_cast<std::size_t>(PlayerFile::kMostRecords) * 36 + 35, ' ');
  PlayerFile file(disk);
  EXPECT_EQ(file.Count(), PlayerFile::kMostRecords);
  try {
    file.Write(file.Count() + 1, PlayerRecord::Fresh("Tom", 1, 9, 'M'));
    FAIL() << "wrote a record beyond the last number";
  } catch (const DiskError& error) {
    // No failure was set on the disk, so this error comes from PlayerFile itself, and the
    // unchanged size below shows that nothing was written.
    EXPECT_EQ(error.number(), dos_error::kDiskFull);
  }
  EXPECT_EQ(bytes().size(), static_cast<std::size_t>(PlayerFile::kMostRecords) * 36 + 35);
}

TEST(DirectoryDisk, RecordsReachTheRealFile) {
  const testing::TemporaryDirectory temporary;
  const auto& directory = temporary.path();
  {
    DirectoryDisk disk(directory);
    PlayerFile file(disk);
    file.Write(1, PlayerRecord::Fresh("Tom", 1, 9, 'M'));
    file.Write(2, PlayerRecord::Fresh("Ann", 3, 11, 'F'));
  }
  EXPECT_EQ(std::filesystem::file_size(directory / PlayerFile::kFileName), 72u);
  // A new disk and file, after the first pair is gone, so what follows is read from the folder.
  DirectoryDisk disk(directory);
  PlayerFile file(disk);
  EXPECT_EQ(file.FindByName("ann"), 2);
  // Ann's level is 3: 13000 − 3 × 1000 = 10000.
  EXPECT_EQ(file.Read(2).capital(), 10000);
  // The folder itself is not created on demand, only the file in it.
  EXPECT_THROW(DirectoryDisk(directory / "missing").OpenOrCreate("korindel.dat"), DiskError);
}

}  // namespace
}  // namespace korindel::state
