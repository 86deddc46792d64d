#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korindel::driver {

// A chapter left in the middle, as the parents' view finds it in the data
// folder: read only, through no link, nothing made or changed.
struct LeftChapterFound {
  std::string player;          // a record number, or "champion"
  std::optional<int> chapter;  // nothing when the text is not one the game can carry on
  std::string begun_on;        // the date the chapter began, YYYY-MM-DD; "" when not known
  std::string why_not;         // why the game cannot carry it on; "" when it can
};

// Every player's chapter left in the middle in the folder, in the players' order.
std::vector<LeftChapterFound> FindLeftChapters(const std::filesystem::path& directory);

}  // namespace korindel::driver
