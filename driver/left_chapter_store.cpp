/*
 * Goes from the names of files to the players whose chapters they keep, and words the refusals
 * that stores share. A name counts only if the player cut out of it gives the very same name again
 * through LeftChapterFileName.
 */
#include "driver/left_chapter_store.h"

#include <algorithm>

#include "driver/left_chapter.h"

namespace korindel::driver {

bool IsLeftChapterPlayer(std::string_view player) {
  constexpr std::size_t kLongestPlayer = 16;
  return !player.empty() && player.size() <= kLongestPlayer &&
         std::all_of(player.begin(), player.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

std::optional<std::string> PlayerOfLeftChapterFile(std::string_view file_name) {
  constexpr std::string_view kBefore = "left-chapter-";
  constexpr std::string_view kAfter = ".txt";
  // At least one character must stand between the two ends, so "left-chapter-.txt" is refused.
  // This also keeps the length worked out below from wrapping under zero.
  if (file_name.size() <= kBefore.size() + kAfter.size() || !file_name.starts_with(kBefore) ||
      !file_name.ends_with(kAfter)) {
    return std::nullopt;
  }
  const std::string_view player =
      file_name.substr(kBefore.size(), file_name.size() - kBefore.size() - kAfter.size());
  // Named as the game names them, or not one of them.
  if (!IsLeftChapterPlayer(player) || LeftChapterFileName(player) != file_name) {
    return std::nullopt;
  }
  return std::string(player);
}

std::vector<std::string> PlayersOfLeftChapterFiles(const std::vector<std::string>& file_names) {
  std::vector<std::string> players;
  for (const std::string& name : file_names) {
    if (std::optional<std::string> player = PlayerOfLeftChapterFile(name)) {
      players.push_back(std::move(*player));
    }
  }
  std::sort(players.begin(), players.end(), [](const std::string& a, const std::string& b) {
    // Shorter names go first, which puts record numbers in counting order: "9" before "10", where
    // plain text order would turn them round. "champion" has 8 letters and follows even "65535".
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return players;
}

std::string NotALeftChapterPlayer(std::string_view player) {
  return "'" + std::string(player) + "' is not a player whose chapter the game keeps";
}

std::string LeftChapterTooLong() {
  return "the recording of the chapter grew past " + std::to_string(LeftChapterStore::kMostBytes) +
         " bytes: it is not kept, and the chapter starts from its beginning next time";
}

}  // namespace korindel::driver
