// A child that saves players and hand-off bytes over and over is killed at
// many moments: afterwards every record in korindel.dat is whole (all of one
// save or all of another, never a mix) and the hand-off block is whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "state/disk.h"
#include "state/handoff_block.h"
#include "state/player_file.h"
#include "state/player_record.h"
#include "tests/support/temporary_directory.h"

namespace korindel::state {
namespace {

constexpr int kRecords = 3;

// Save number `version` of a player: every field tells the same number, so
// a record made of two saves shows it.
PlayerRecord Save(int version) {
  const int v = version % 30000;
  PlayerRecord record = PlayerRecord::Fresh("P" + std::to_string(v), 1, 9, 'M');
  record.set_capital(v);
  record.set_level(v);
  record.set_age(v);
  record.set_chapter_one_result(v);
  record.set_chapter_two_score(v);
  record.set_chapter_three_score(v);
  record.set_chapter_four_score(v);
  record.set_amount_one(v);
  record.set_amount_two(v);
  record.set_chapter_two_variant(v);
  record.set_final_score(v);
  return record;
}

bool Whole(const PlayerRecord& record) {
  const int v = record.capital();
  return record == Save(v);
}

// The child: saves record 1, 2, 3, 1, ... and a hand-off byte after each,
// until it is killed. Never returns.
[[noreturn]] void SaveForever(const std::filesystem::path& directory) {
  DirectoryDisk disk(directory);
  PlayerFile file(disk);
  HandoffFile handoff(directory / "handoff.bin");
  for (int version = 1;; ++version) {
    file.Write(version % kRecords + 1, Save(version));
    handoff.Write(version % 15 + 1, version % 256);
    handoff.Save();
  }
}

TEST(KilledWriter, EveryRecordAndTheBlockStayWholeWhereverTheSaveIsCut) {
  testing::TemporaryDirectory directory;
  {
    DirectoryDisk disk(directory.path());
    PlayerFile file(disk);
    for (int k = 1; k <= kRecords; ++k) file.Write(k, Save(0));
  }
  std::mt19937 chance(1990);
  std::uniform_int_distribution<int> moment_us(0, 4000);
  int saves_seen = 0;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(directory.path());
    std::this_thread::sleep_for(std::chrono::microseconds(moment_us(chance)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_EQ(std::filesystem::file_size(directory.path() / PlayerFile::kFileName),
              kRecords * PlayerRecord::kSize);
    DirectoryDisk disk(directory.path());
    PlayerFile file(disk);
    for (int k = 1; k <= kRecords; ++k) {
      const PlayerRecord record = file.Read(k);
      ASSERT_TRUE(Whole(record)) << "record " << k << " torn after attempt " << attempt;
      if (record.capital() > 0) ++saves_seen;
    }
    const auto handoff_file = directory.path() / "handoff.bin";
    if (std::filesystem::exists(handoff_file)) {
      EXPECT_EQ(std::filesystem::file_size(handoff_file), 16u);
    }
  }
  // The child was killed in the middle of its work, not before it began.
  EXPECT_GT(saves_seen, 0);
}

}  // namespace
}  // namespace korindel::state
