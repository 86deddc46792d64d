#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korindel::driver {

// Reads one environment variable; nullptr when it is not set.
using Environment = std::function<const char*(const char* name)>;

// The player's own data directory: $XDG_DATA_HOME/korindel, or
// ~/.local/share/korindel when XDG_DATA_HOME is unset, empty or not an
// absolute path (as the desktop's rules say); nothing without a home.
std::optional<std::filesystem::path> DefaultDataDirectory(const Environment& environment);

// The executable that is running, or nothing known.
std::filesystem::path RunningProgram();

// Where the game's own help files may be found, first choice first: beside
// the program (its ../share/korindel, as installed or in the build tree),
// then the place the game was built to be installed in.
std::vector<std::filesystem::path> ShippedDataDirectories(const std::filesystem::path& program);

// Makes the data directory (only its owner may enter a new one). Gives what
// went wrong, or "" when all is well.
std::string MakeDataDirectory(const std::filesystem::path& directory);

// Copies into the data directory's HELP folder each shipped help file it
// lacks; a help file that is there already is kept as it is. Gives what went
// wrong, or "" when all is well: the game plays on without help (F1 then
// says there is none), so this is only worth a warning.
std::string CopyHelpFiles(const std::filesystem::path& directory,
                          const std::vector<std::filesystem::path>& shipped);

}  // namespace korindel::driver
