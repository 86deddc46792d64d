#pragma once

#include <filesystem>
#include <vector>

#include "state/disk.h"
#include "state/player_file.h"

namespace korindel::testing {

// Writes the players as records 1, 2, ... of korindel.dat in the directory.
inline void StorePlayers(const std::filesystem::path& directory,
                         const std::vector<state::PlayerRecord>& records) {
  state::DirectoryDisk disk(directory);
  state::PlayerFile file(disk);
  for (std::size_t i = 0; i < records.size(); ++i) file.Write(static_cast<int>(i) + 1, records[i]);
}

// Record k of korindel.dat in the directory.
inline state::PlayerRecord StoredPlayer(const std::filesystem::path& directory, int k) {
  state::DirectoryDisk disk(directory);
  return state::PlayerFile(disk).Read(k);
}

}  // namespace korindel::testing
