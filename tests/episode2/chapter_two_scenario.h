#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/program_registry.h"
#include "episode2/chapter_two.h"
#include "state/disk.h"
#include "state/player_file.h"
#include "tests/episode2/shown_board.h"
#include "tests/support/chapter_settings.h"
#include "tests/support/player_store.h"
#include "tests/support/scenario.h"
#include "tests/support/temporary_directory.h"

namespace korindel::episode2::testing {

// The opening read to its end, and yes to carrying on.
inline std::string Consent() {
  return "wait \"Are you willing to carry on\"\ntype \"y\"\n";
}

// No to seeing the journal again, and the map's introduction read.
inline std::string OnToTheMap() {
  return "wait \"Text again >\"\ntype \"n\"\nkey enter\n"
         "wait \"Press <RETURN> to continue >\"\nkey enter\n";
}

inline std::string Typed(const std::vector<Move>& moves) {
  std::string script;
  for (const Move& move : moves) script += TypedMove(move);
  return script;
}

// Moves that swap a tile with itself: they count, and change nothing.
inline std::string StandStill(int moves) {
  return Typed(std::vector<Move>(static_cast<std::size_t>(moves), Move{{1, 1}, {1, 1}}));
}

// One entry of the move loop typed and ended with Enter.
inline std::string Entry(const std::string& text) {
  return "type \"" + text + "\"\nkey enter\n";
}

// Chapter two played headless, alone: the run ends with byte 16 as the
// chapter left it.
class ChapterTwoScenario : public ::testing::Test {
 protected:
  korindel::testing::ScenarioResult Play(const std::string& script) {
    return Play(script, BaseSettings());
  }
  korindel::testing::ScenarioResult Play(const std::string& script,
                                         const driver::RunSettings& settings) {
    driver::ProgramRegistry chapter_two_only;
    chapter_two_only.Add('2', [] { return std::make_unique<ChapterTwo>(); });
    return korindel::testing::PlayScenario(chapter_two_only, script, settings);
  }

  // Plays the script up to the next From prompt and reads the board there;
  // the same keys at the same times always lead to the same board.
  struct BoardSeen {
    ShownBoard board;
    korindel::testing::ScenarioResult result;
  };
  BoardSeen BoardAfter(const std::string& script, const driver::RunSettings& settings) {
    return BoardAt(script + "wait \"< To\"\n", settings);
  }
  // The board at the end of the script, whatever is asked then.
  BoardSeen BoardAt(const std::string& script, const driver::RunSettings& settings) {
    BoardSeen seen;
    seen.result = Play(script + "pixels board.txt\nend\n", settings);
    EXPECT_EQ(seen.result.report.status, driver::RunStatus::kCompleted) << seen.result.err;
    seen.board = ReadShownBoard(directory.path() / "board.txt");
    return seen;
  }
  // The moves that solve the puzzle whose board the script leads to.
  std::vector<Move> SolutionAfter(const std::string& script, const driver::RunSettings& settings,
                                  int marker_colour) {
    return SolvingMoves(BoardAfter(script, settings).board, marker_colour);
  }

  driver::RunSettings BaseSettings() const {
    return korindel::testing::ChampionSettings(directory.path(), 2);
  }
  // The settings of a player the launcher handed on: record `record`, the
  // capital and level given, a girl of ten, drive C.
  driver::RunSettings PlayerSettings(int record, int capital, int level) const {
    driver::RunSettings settings = BaseSettings();
    settings.champion = false;
    state::HandoffBlock::Bytes bytes = korindel::testing::HandedOnBlock(record, capital, level);
    bytes[state::handoff_byte::kAge - 1] = 10;  // the age
    bytes[state::handoff_byte::kSex - 1] = 'F';
    bytes[state::handoff_byte::kLauncherNote - 1] = 1;
    settings.start_handoff = bytes;
    return settings;
  }

  void Store(const std::vector<state::PlayerRecord>& records) {
    korindel::testing::StorePlayers(directory.path(), records);
  }
  state::PlayerRecord Record(int k) { return korindel::testing::StoredPlayer(directory.path(), k); }

  bool PlayerFileExists() const {
    return std::filesystem::exists(directory.path() / state::PlayerFile::kFileName);
  }

  korindel::testing::TemporaryDirectory directory;
};

}  // namespace korindel::episode2::testing
