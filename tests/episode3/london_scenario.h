#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/program.h"
#include "driver/program_registry.h"
#include "episode3/chapter_three.h"
#include "state/disk.h"
#include "state/player_file.h"
#include "tests/support/chapter_settings.h"
#include "tests/support/player_store.h"
#include "tests/support/scenario.h"
#include "tests/support/temporary_directory.h"

namespace korindel::episode3::testing {

// The two pages of the briefing, read to the end.
inline std::string ReadBriefing() {
  return R"(
wait "6)  Facts about the Korindel."
wait "Press <RETURN> to continue"
key enter
wait "be less expensive than you expect."
wait "Press <RETURN> to continue"
key enter
)";
}

// Waits for the place to come round on the menu line and takes it.
inline std::string Visit(std::string_view menu_entry) {
  return "wait \"" + std::string(menu_entry) + "\"\nkey space\n";
}

// Reads a visit to its end: the RETURN prompt, and Enter.
inline std::string Continue() {
  return "wait \"Press <RETURN> to continue\"\nkey enter\n";
}

// A visit read to its end.
inline std::string VisitAndContinue(std::string_view menu_entry) {
  return Visit(menu_entry) + Continue();
}

// Chapter three played headless, alone: the run ends with byte 16 as the
// chapter left it.
class LondonScenario : public ::testing::Test {
 protected:
  korindel::testing::ScenarioResult Play(const std::string& script) {
    driver::RunSettings settings = BaseSettings();
    return Play(script, settings);
  }
  korindel::testing::ScenarioResult Play(const std::string& script,
                                         const driver::RunSettings& settings) {
    driver::ProgramRegistry chapter_three_only;
    chapter_three_only.Add('3', [] { return std::make_unique<ChapterThree>(); });
    return korindel::testing::PlayScenario(chapter_three_only, script, settings);
  }
  driver::RunSettings BaseSettings() const {
    return korindel::testing::ChampionSettings(directory.path(), 3);
  }
  // The settings of a player the launcher handed on: record `record`,
  // the capital and level given, a boy, drive C.
  driver::RunSettings PlayerSettings(int record, int capital, int level) const {
    driver::RunSettings settings = BaseSettings();
    settings.champion = false;
    state::HandoffBlock::Bytes bytes = korindel::testing::HandedOnBlock(record, capital, level);
    bytes[state::handoff_byte::kChapterTwoScore - 1] = 60;  // chapter two's score
    bytes[state::handoff_byte::kSex - 1] = 'M';
    bytes[state::handoff_byte::kChapterTwoVariant - 1] = 2;
    bytes[state::handoff_byte::kLauncherNote - 1] = 5;
    settings.start_handoff = bytes;
    return settings;
  }

  void Store(const std::vector<state::PlayerRecord>& records) {
    korindel::testing::StorePlayers(directory.path(), records);
  }
  state::PlayerRecord Record(int k) { return korindel::testing::StoredPlayer(directory.path(), k); }
  std::vector<std::uint8_t> FileBytes() {
    std::ifstream in(directory.path() / state::PlayerFile::kFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  korindel::testing::TemporaryDirectory directory;
};

}  // namespace korindel::episode3::testing
