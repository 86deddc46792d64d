// The power fails at every moment of a new player's sign-up and of each
// chapter's save, and the disk keeps any of what it may keep: afterwards
// every record of korindel.dat is old or new, never torn, the file is a
// whole number of records, and a save the child was told about is there.
#include <gtest/gtest.h>

#include <cstdio>

#include "state/player_file.h"
#include "tests/game/stages.h"
#include "tests/support/power_cut_disk.h"

namespace korindel::game {
namespace {

using testing::PowerCutDisk;
constexpr const char* kFile = state::PlayerFile::kFileName;
constexpr std::size_t kRecord = state::PlayerRecord::kSize;

// The children who played before. With 14, the new player's record lies
// at offset 504, across the first two 512-byte sectors of the disk; with
// 120, every save writes nine sectors, each of which a cut may tear off.
PowerCutDisk::Bytes PlayersBefore(int count) {
  PowerCutDisk::Bytes bytes;
  for (int k = 1; k <= count; ++k) {
    char name[8];
    std::snprintf(name, sizeof name, "Pat%03d", k);
    const auto record = state::PlayerRecord::Fresh(name, 2, 10, 'F');
    bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
  }
  return bytes;
}

// Each record of the file as it is after the power cut is the record as
// it was or as it is becoming; no record is missing that was told saved.
bool EveryRecordOldOrNew(const PowerCutDisk::Bytes& file,
                         const std::vector<PowerCutDisk::Bytes>& told) {
  if (file.size() % kRecord != 0 || file.size() < told.front().size()) return false;
  for (std::size_t at = 0; at < file.size(); at += kRecord) {
    const auto same = [&](const PowerCutDisk::Bytes& version) {
      return version.size() >= at + kRecord &&
             std::equal(file.begin() + static_cast<std::ptrdiff_t>(at),
                        file.begin() + static_cast<std::ptrdiff_t>(at + kRecord),
                        version.begin() + static_cast<std::ptrdiff_t>(at));
    };
    if (std::none_of(told.begin(), told.end(), same)) return false;
  }
  return true;
}

// The next sitting on the folder the power cut left: the file opens, counts
// and reads, and takes a new player.
bool TheNextSittingPlays(const PowerCutDisk::Folder& folder) {
  PowerCutDisk disk;
  for (const auto& [name, bytes] : folder) disk.Preload(name, bytes);
  state::FolderDisk drive(disk);
  try {
    state::PlayerFile file(drive);
    const int count = file.Count();
    for (int k = 1; k <= count; ++k) file.Read(k);
    file.Write(count + 1, state::PlayerRecord::Fresh("Next", 1, 9, 'M'));
    return state::PlayerFile(drive).Count() == count + 1;
  } catch (const state::DiskError&) {
    return false;
  }
}

class PowerCut : public ::testing::TestWithParam<int> {};

TEST_P(PowerCut, EveryRecordIsOldOrNewAfterACutAtAnyMomentOfTheGamesSaves) {
  Journey journey;
  PowerCutDisk disk;
  disk.Preload(kFile, PlayersBefore(GetParam()));
  testing::ToldDisk drive(disk);
  journey.player_disk = &drive;

  // Tom signs up (the next record) and plays the four chapters, each one saved.
  auto result =
      journey.Play(SignUp("Tom", 9, "b") + UntilTheNextProgram('1'), SwitchedOnBlock(), 9 * 3600.0);
  Block block = result.report.handoff;
  for (int chapter = 1; chapter <= 4; ++chapter) {
    std::string script;
    switch (chapter) {
      case 1:
        script = ChapterOneScript(Closing::kCarryOn);
        break;
      case 2:
        script = ChapterTwoScript(journey, block, Closing::kCarryOn);
        break;
      case 3:
        script = ChapterThreeScript(Closing::kCarryOn);
        break;
      default:
        script = ChapterFourScript(Closing::kCarryOn);
        break;
    }
    block = journey.Play(script, block, ChapterClock(chapter)).report.handoff;
  }
  ASSERT_EQ(ByteOf(block, 16), '5');

  int saves = 0, states_tried = 0, states_kept = 0, states_playable = 0;
  for (int k = 0; k <= disk.steps(); ++k) {
    if (k < disk.steps() && disk.StepIsTold(k)) ++saves;
    const std::vector<PowerCutDisk::Bytes> told = disk.ToldAround(k, kFile);
    for (const PowerCutDisk::Folder& folder : disk.AfterAPowerCut(k)) {
      ++states_tried;
      const auto it = folder.find(kFile);
      const PowerCutDisk::Bytes file = it == folder.end() ? PowerCutDisk::Bytes{} : it->second;
      const bool kept = EveryRecordOldOrNew(file, told);
      EXPECT_TRUE(kept) << "a cut after step " << k << " of " << disk.steps() << " leaves "
                        << file.size() << " bytes";
      states_kept += kept;
      states_playable += TheNextSittingPlays(folder);
    }
  }
  EXPECT_EQ(saves, 5);  // the sign-up and the four chapters
  EXPECT_EQ(states_playable, states_tried);
  RecordProperty("crash_points", disk.steps() + 1);
  RecordProperty("states_tried", states_tried);
  RecordProperty("states_kept", states_kept);
  std::printf(
      "power cuts after %d players: %d moments, %d disk states tried, %d kept every record\n",
      GetParam(), disk.steps() + 1, states_tried, states_kept);
}

INSTANTIATE_TEST_SUITE_P(Folders, PowerCut, ::testing::Values(14, 120),
                         [](const auto& test) { return std::to_string(test.param) + "_before"; });

}  // namespace
}  // namespace korindel::game
