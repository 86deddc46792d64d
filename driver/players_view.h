#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/data_directory.h"
#include "driver/left_chapters_found.h"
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
    "usage: korindel-play --players [--json] [--dir DIR]\n"
    "       (korindel-play --help tells more)\n";
// The lines korindel-play --help gives it.
inline constexpr std::string_view kPlayersHelp =
    "  --players      list every player of the player file and stop\n"
    "  --json         with --players: the same as JSON\n"
    "  --dir DIR      with --players: the players kept in DIR\n";

// The lines under the table that say what its columns mean; the man page
// says the same.
inline constexpr std::string_view kPlayersColumns =
    "\nChapters done: how many of the four chapters the player has finished.\n"
    "Level: set by the age at sign-in, it makes the game harder and the starting\n"
    "money smaller: 1 for ages 8 to 12, 2 for 5 to 7 and 13 to 15, 3 for 2 to 4\n"
    "and 16 to 18, 4 for 1 and 19 to 21, 5 for 22 and over.\n"
    "One to Four: chapter one done, then the score out of 100 of chapters two to four;\n"
    "- for a chapter not played yet. The final score shows once the whole game is done.\n";

// Exit codes of the parents' view.
inline constexpr int kPlayersShown = 0;  // the players, or a file with none yet
inline constexpr int kPlayersNone = 1;   // no player file, or not one of this game
inline constexpr int kPlayersBadCommand = 2;

// Reads the arguments after the program's name, "--players" among them.
PlayersCommandOrError ParsePlayersCommand(const std::vector<std::string_view>& args);

// Every player of the file as a table, a row a record, for a parent to
// read, and under it each chapter left in the middle.
std::string PlayersTable(const state::PlayerFileSnapshot& snapshot,
                         const std::filesystem::path& file,
                         const std::vector<LeftChapterFound>& left = {});

// The same as one JSON object: {"file": ..., "players": [...], ...}.
std::string PlayersJson(const state::PlayerFileSnapshot& snapshot,
                        const std::filesystem::path& file,
                        const std::vector<LeftChapterFound>& left = {});

// The whole command: finds the file, reads it, prints it, gives the exit code.
int RunPlayersCommand(const std::vector<std::string_view>& args, const Environment& environment,
                      const RunOutput& output);

}  // namespace korindel::driver
