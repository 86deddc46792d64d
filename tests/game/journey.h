#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "state/disk.h"
#include "state/handoff_block.h"
#include "state/player_file.h"
#include "tests/support/game_scenario.h"
#include "tests/support/temporary_directory.h"

namespace korindel::game {

using Block = state::HandoffBlock::Bytes;

// Byte k (1 to 16) of a block.
inline std::uint8_t& ByteOf(Block& block, int k) {
  return block[static_cast<std::size_t>(k - 1)];
}
inline int ByteOf(const Block& block, int k) {
  return block[static_cast<std::size_t>(k - 1)];
}
inline int CapitalIn(const Block& block) {
  return ByteOf(block, 3) + 256 * ByteOf(block, 4);
}

// The block of a machine that has just been switched on, as the driver
// sets it before the first program: byte 16 the launcher, byte 10 drive C.
inline Block SwitchedOnBlock() {
  Block block{};
  ByteOf(block, 10) = 'C';
  ByteOf(block, 16) = '0';
  return block;
}

// The whole game's programs on one data directory that outlives the runs:
// each run starts the program its block names and goes on through the
// driver's chain until the script ends it.
class Journey {
 public:
  testing::ScenarioResult Play(const std::string& script, const Block& block,
                               double clock_s) const {
    driver::RunSettings settings;
    settings.data_directory = directory.path();
    settings.output_directory = directory.path();
    settings.start_clock_s = clock_s;
    settings.start_dispatch_code = ByteOf(block, 16);
    settings.start_handoff = block;
    settings.disk = player_disk;
    settings.speech = speech;
    testing::ScenarioResult result = testing::PlayScenario(script, settings);
    EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
    return result;
  }

  const std::filesystem::path& path() const { return directory.path(); }
  // The drive of the player file, when not the directory itself.
  state::Disk* player_disk = nullptr;
  // Where the runs' speech goes, when the screens are read aloud.
  std::function<void(std::string_view)> speech;
  std::filesystem::path PlayerFilePath() const {
    return directory.path() / state::PlayerFile::kFileName;
  }
  state::PlayerRecord Record(int k) const {
    state::DirectoryDisk disk(directory.path());
    return state::PlayerFile(disk).Read(k);
  }
  std::vector<std::uint8_t> FileBytes() const {
    std::ifstream in(PlayerFilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void StoreFile(const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(PlayerFilePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  void Store(const std::vector<state::PlayerRecord>& records) const {
    std::vector<std::uint8_t> bytes;
    for (const state::PlayerRecord& record : records) {
      bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
    }
    StoreFile(bytes);
  }

 private:
  testing::TemporaryDirectory directory;
};

}  // namespace korindel::game
