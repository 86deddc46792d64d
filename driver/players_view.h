#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/data_directory.h"
#include "driver/script_runner.h"
#include "state/player_file_snapshot.h"

namespace korindel::driver {

// korindel-play --players [--json] [--dir DIR]: the parents' view of the
// player file, as a table to read or as JSON for a spreadsheet. It only
// reads: no file or folder is made or changed.
struct PlayersCommand {
  bool json = false;
  std::optional<std::filesystem::path> data_directory;  // the player's own when absent
};

struct PlayersCommandOrError {
  std::optional<PlayersCommand> command;
  std::string error;
};

inline constexpr std::string_view kPlayersUsage =
    "usage: korindel-play --players [--json] [--dir DIR]\n";
// The lines korindel-play --help adds for it.
inline constexpr std::string_view kPlayersHelp =
    "  --players      list every player of the player file and stop\n"
    "                 (--json: as JSON; --dir DIR: the players kept in DIR)\n";

// Exit codes of the parents' view.
inline constexpr int kPlayersShown = 0;  // the players, or a file with none yet
inline constexpr int kPlayersNone = 1;   // no player file, or not one of this game
inline constexpr int kPlayersBadCommand = 2;

// Reads the arguments after the program's name, "--players" among them.
PlayersCommandOrError ParsePlayersCommand(const std::vector<std::string_view>& args);

// Every player of the file as a table, a row a record, for a parent to read.
std::string PlayersTable(const state::PlayerFileSnapshot& snapshot,
                         const std::filesystem::path& file);

// The same as one JSON object: {"file": ..., "players": [...], ...}.
std::string PlayersJson(const state::PlayerFileSnapshot& snapshot,
                        const std::filesystem::path& file);

// The whole command: finds the file, reads it, prints it, gives the exit code.
int RunPlayersCommand(const std::vector<std::string_view>& args, const Environment& environment,
                      const RunOutput& output);

}  // namespace korindel::driver
