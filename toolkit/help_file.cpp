/*
 * Finds help files by name, lists the ones there are, and turns a file's text into lines ready for
 * paging. FindHelpFile gives the path that ReadHelpFile takes, and ReadHelpFile passes what it
 * read through SplitHelpText. Problems with the disk come back as an empty list or as nothing.
 */
#include "toolkit/help_file.h"

#include <algorithm>
#include <system_error>

#include "machine/letter_case.h"
#include "state/files/case_blind_entry.h"
#include "state/files/regular_file.h"

namespace korindel::platform {
namespace {

namespace fs = std::filesystem;

constexpr char kEndOfText = 26;
constexpr std::string_view kHelpExtension = ".HLP";

// The entries of a directory; none when it is missing or unreadable.
std::vector<fs::path> Entries(const fs::path& directory) {
  std::vector<fs::path> entries;
  std::error_code error;
  // The error_code forms do not throw; a failure part way ends the loop and keeps the entries
  // gathered so far.
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(it->path());
  }
  return entries;
}

bool IsHelpFileName(const fs::path& path) {
  const std::string name = UpperCase(path.filename().string());
  // A file called just .HLP is no topic, as its name would be empty.
  return name.size() > kHelpExtension.size() && name.ends_with(kHelpExtension);
}

}  // namespace

std::optional<fs::path> FindHelpFile(const fs::path& data_directory, std::string_view name) {
  const auto directory = FindEntryCaseBlind(data_directory, kHelpFolder);
  if (!directory) return std::nullopt;
  return FindEntryCaseBlind(*directory, std::string(name) + std::string(kHelpExtension));
}

std::vector<std::string> ListHelpTopics(const fs::path& data_directory) {
  std::vector<std::string> topics;
  const auto directory = FindEntryCaseBlind(data_directory, kHelpFolder);
  if (!directory) return topics;
  for (const fs::path& entry : Entries(*directory)) {
    std::error_code error;
    // When is_directory itself fails it gives false, so the entry stays in the list.
    if (!IsHelpFileName(entry) || fs::is_directory(entry, error)) continue;
    const std::string name = UpperCase(entry.filename().string());
    // INTRO.HLP has 9 characters, less 4 leaves INTRO, which FindHelpFile can take as its name.
    topics.push_back(name.substr(0, name.size() - kHelpExtension.size()));
  }
  std::sort(topics.begin(), topics.end());
  return topics;
}

std::vector<std::string> SplitHelpText(std::string_view text) {
  // Without a character 26, find gives npos and the whole text is kept.
  text = text.substr(0, text.find(kEndOfText));
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The rest of a longer line is dropped, not carried to the next one.
    lines.emplace_back(line.substr(0, kHelpLineMost));
    if (end == std::string_view::npos) break;
    // A line end at the very end of the text leaves nothing here, so it adds no blank last line.
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadHelpFile(const fs::path& file) {
  const auto text = ReadRegularFile(file, kHelpFileMostBytes);
  if (!text) return std::nullopt;
  // An empty file gives an empty list of lines, which is not the same as nothing.
  return SplitHelpText(*text);
}

}  // namespace korindel::platform
