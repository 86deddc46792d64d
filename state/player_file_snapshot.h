#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "state/player_record.h"

namespace korindel::state {

// What korindel.dat holds, read without ever opening it for writing: a
// parent may look at the players at any time, even while a child plays.
struct PlayerFileSnapshot {
  enum class Kind {
    kPlayers,        // at least one record that a player of the game could have left
    kMissing,        // no file of that name
    kEmpty,          // a file of no byte: nobody has signed in yet
    kNotPlayerFile,  // something else: too short for a record, or no record a player's
    kUnreadable,     // a directory, or a file this user may not read
  };
  Kind kind = Kind::kMissing;
  std::vector<PlayerRecord> records;  // every whole record, in order (record 1 first)
  std::size_t stray_bytes = 0;        // bytes after the last whole record, which the game ignores
  std::string problem;                // why the file cannot be read, for kUnreadable
};

// A record the game's programs could have written: a name (sign-in never
// keeps a blank one), chapters done a digit 0 to 5, sex M or F, level 1 to 5.
bool LooksLikeAPlayer(const PlayerRecord& record);

// Reads the whole file at the path once, for reading only.
PlayerFileSnapshot ReadPlayerFileSnapshot(const std::filesystem::path& file);

}  // namespace korindel::state
