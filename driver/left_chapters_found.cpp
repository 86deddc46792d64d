/*
 * Lists the chapters left in the middle in a folder, the unusable ones included with the reason.
 * File names are gathered first, then turned into players in order, and each player's file is read
 * and parsed.
 */
#include "driver/left_chapters_found.h"

#include <algorithm>
#include <system_error>

#include "driver/left_chapter.h"
#include "driver/left_chapter_store.h"
#include "state/files/regular_file.h"

namespace korindel::driver {
namespace {

namespace fs = std::filesystem;

// The date of the recording's first line, "exact HH:MM:SS.uuuuuu YYYY-MM-DD".
std::string DateOf(const std::string& recording) {
  // Without a line end find gives npos, and substr then takes the whole recording.
  const std::string_view first = std::string_view(recording).substr(0, recording.find('\n'));
  const std::size_t space = first.rfind(' ');
  if (space == std::string_view::npos) return {};
  const std::string_view date = first.substr(space + 1);
  // Only the shape is checked, so "2024-99-99" passes. A text of another shape gives an empty
  // date, and the chapter is still listed.
  const bool looks_like_one = date.size() == 10 && date[4] == '-' && date[7] == '-' &&
                              std::all_of(date.begin(), date.end(), [](char c) {
                                return c == '-' || (c >= '0' && c <= '9');
                              });
  return looks_like_one ? std::string(date) : std::string();
}

LeftChapterFound Found(const fs::path& file, const std::string& player) {
  LeftChapterFound found;
  found.player = player;
  std::string reason;
  const std::optional<std::string> text =
      platform::ReadRegularFile(file, LeftChapterStore::kMostBytes, &reason);
  if (!text) {
    found.why_not = reason;
    return found;
  }
  const LeftChapterOrWhy parsed = ParseLeftChapter(*text);
  if (!parsed.left) {
    found.why_not = parsed.why;
  } else if (parsed.left->player != player) {
    // The player in the text must match the one in the file name, so a file renamed for another
    // player gets a reason instead of a chapter.
    found.why_not = "it is the chapter of another player (" + parsed.left->player + ")";
  } else {
    found.chapter = parsed.left->chapter;
    found.begun_on = DateOf(parsed.left->recording);
  }
  return found;
}

}  // namespace

std::vector<LeftChapterFound> FindLeftChapters(const fs::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives no entries here, and so an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    // A link or a folder in a text's place is no text kept.
    if (entry.is_regular_file(error) && !entry.is_symlink(error)) {
      names.push_back(entry.path().filename().string());
    }
  }
  std::vector<LeftChapterFound> found;
  for (const std::string& player : PlayersOfLeftChapterFiles(names)) {
    found.push_back(Found(directory / LeftChapterFileName(player), player));
  }
  return found;
}

}  // namespace korindel::driver
