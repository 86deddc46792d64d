// Chapter two's save of results on a disk that fails: a drive that is not
// ready is put right and the save goes on; a full disk stops the game and
// leaves the record as it was.
#include <gtest/gtest.h>

#include "tests/episode2/chapter_two_scenario.h"
#include "tests/support/memory_disk.h"

namespace korindel::episode2::testing {
namespace {

using korindel::testing::DiskOperation;
using korindel::testing::MemoryDisk;

class ChapterTwoOnAFailingDisk : public ChapterTwoScenario {
 protected:
  void SetUp() override {
    const state::PlayerRecord anna = state::PlayerRecord::Fresh("ANNA", 1, 10, 'F');
    disk.file(state::PlayerFile::kFileName).assign(anna.bytes().begin(), anna.bytes().end());
    settings = PlayerSettings(1, 12000, 1);
    settings.disk = &disk;
  }
  // The chapter played to its final question, answered yes.
  std::string PlayedToTheEnd() {
    const std::string to_journal = Consent();
    const std::string to_map =
        to_journal + Typed(SolutionAfter(to_journal, settings, 1)) + OnToTheMap();
    return to_map + Typed(SolutionAfter(to_map, settings, 2)) +
           "wait \"Do you want to carry on? >\"\ntype \"y\"\nkey enter\n";
  }
  state::PlayerRecord Stored() {
    state::PlayerRecord::Bytes bytes{};
    const auto& file = disk.file(state::PlayerFile::kFileName);
    std::copy_n(file.begin(), bytes.size(), bytes.begin());
    return state::PlayerRecord(bytes);
  }

  MemoryDisk disk;
  driver::RunSettings settings;
};

TEST_F(ChapterTwoOnAFailingDisk, ADriveNotReadyAtTheSaveIsPutRightAndTheResultsAreSaved) {
  const std::string played = PlayedToTheEnd();
  disk.Fail(DiskOperation::kWrite, 71);
  const auto result = Play(played + R"(
wait "DISK DRIVE NOT READY"
wait "Press a key when ready"
key space
)",
                           settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '3');
  EXPECT_EQ(Stored().chapters_done(), 2);
  EXPECT_EQ(Stored().chapter_two_score(), result.byte(6));
}

// At the start nothing is lost yet: once the drive is put right the chapter
// ends with byte 16 still naming it, and the driver starts it afresh.
TEST_F(ChapterTwoOnAFailingDisk, ADriveNotReadyAtTheStartEndsTheChapterToBeStartedAgain) {
  disk.Fail(DiskOperation::kOpen, 71);
  const auto result = Play(R"(
wait "DISK DRIVE NOT READY"
key space
wait "Beware Ruby!"
end
)",
                           settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '2');
  EXPECT_EQ(result.report.programs_started, 2);
}

TEST_F(ChapterTwoOnAFailingDisk, AFullDiskAtTheSaveStopsTheGameAndKeepsTheRecord) {
  const std::string played = PlayedToTheEnd();
  const state::PlayerRecord::Bytes before = Stored().bytes();
  disk.Fail(DiskOperation::kWrite, 61);
  const auto result = Play(played + R"(
wait "Out of disk space, aborting to DOS"
key space
)",
                           settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(Stored().bytes(), before);
}

}  // namespace
}  // namespace korindel::episode2::testing
