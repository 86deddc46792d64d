#pragma once

#include <cstdint>
#include <filesystem>

#include "common/program.h"
#include "driver/script_runner.h"
#include "state/disk.h"
#include "state/handoff_block.h"

namespace korindel::testing {

// A headless run of one chapter in the directory, as the Champion.
inline driver::RunSettings ChampionSettings(const std::filesystem::path& directory, int chapter) {
  driver::RunSettings settings;
  settings.data_directory = directory;
  settings.output_directory = directory;
  settings.start_dispatch_code = common::DispatchCodeOfChapter(chapter);
  settings.champion = true;
  return settings;
}

// The block as the launcher hands a player on: the record number, the
// capital and the level, drive C; a test adds the other bytes it needs.
inline state::HandoffBlock::Bytes HandedOnBlock(int record, int capital, int level) {
  state::HandoffBlock::Bytes bytes{};
  bytes[state::handoff_byte::kRecordNumberLow - 1] = static_cast<std::uint8_t>(record % 256);
  bytes[state::handoff_byte::kRecordNumberHigh - 1] = static_cast<std::uint8_t>(record / 256);
  bytes[state::handoff_byte::kCapitalLow - 1] = static_cast<std::uint8_t>(capital % 256);
  bytes[state::handoff_byte::kCapitalHigh - 1] = static_cast<std::uint8_t>(capital / 256);
  bytes[state::handoff_byte::kLevel - 1] = static_cast<std::uint8_t>(level);
  bytes[state::handoff_byte::kDriveLetter - 1] = 'C';
  return bytes;
}

// A headless run of chapter one for Tom, record 1 of the disk: a boy of 9
// at level 1 with £12000 on drive C, as the launcher hands him on.
inline driver::RunSettings TomsChapterOneSettings(const std::filesystem::path& directory,
                                                  state::Disk& disk, double clock_s) {
  driver::RunSettings settings;
  settings.data_directory = settings.output_directory = directory;
  settings.start_clock_s = clock_s;
  settings.start_dispatch_code = '1';
  settings.start_handoff =
      state::HandoffBlock::Bytes{1, 0, 0xE0, 0x2E, 1, 9, 'M', 0, 0, 'C', 0, 0, 0, 0, 0, '1'};
  settings.disk = &disk;
  return settings;
}

}  // namespace korindel::testing
