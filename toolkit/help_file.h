#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korindel::platform {

inline constexpr std::size_t kHelpLineMost = 58;
inline constexpr std::size_t kHelpPageLines = 18;
// A help file longer than this is not a help text (a whole book is 1 MiB).
inline constexpr std::size_t kHelpFileMostBytes = 1 << 20;

// The folder of help files in the data directory, found case-blind.
inline constexpr std::string_view kHelpFolder = "HELP";

// Help files live in HELP under the data directory as NAME.HLP. The PC's
// disk knew no case, so directory and file are matched case-blind.
std::optional<std::filesystem::path> FindHelpFile(const std::filesystem::path& data_directory,
                                                  std::string_view name);

// The names of all help files (without .HLP, in capitals), sorted.
std::vector<std::string> ListHelpTopics(const std::filesystem::path& data_directory);

// A help text split into lines: CR LF ends a line, character 26 ends the
// text, each line is cut to 58 characters. Nothing when it cannot be read,
// is no regular file (a link, a pipe, a device) or is longer than the most.
std::vector<std::string> SplitHelpText(std::string_view text);
std::optional<std::vector<std::string>> ReadHelpFile(const std::filesystem::path& file);

}  // namespace korindel::platform
