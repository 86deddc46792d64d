#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/data_folder_lock.h"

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

// Makes the data directory and any folder above it that is missing, each
// for its owner alone (0700) whatever the umask. Gives what went wrong, or
// "" when all is well.
std::string MakeDataDirectory(const std::filesystem::path& directory);

// Whether the help file in the data folder is to be copied again from the
// installed one. It is when it is missing, empty, or the first part of the
// installed text only (a copy a full disk cut short); and when it is still
// the game's own earlier copy, untouched, of an installed text that has
// changed since (an upgrade). A help file a parent edited by hand is kept:
// the game notes the bytes of each copy it makes (copied_hash), and an
// edited file no longer has them. A file with no such note (from before
// the game kept notes) is copied again when it is older than the installed one.
struct HelpFileState {
  std::optional<std::string> data_text;  // the data folder's file; nothing when missing
  std::string installed_text;
  std::optional<std::uint64_t> copied_hash;  // the note of the game's last copy, if any
  bool data_older = false;                   // modified before the installed file was
};
bool HelpFileNeedsCopy(const HelpFileState& help);

// The number the game notes of a help text it copied.
std::uint64_t HelpTextHash(std::string_view text);

// Brings the data directory's HELP folder up to the shipped help files by
// HelpFileNeedsCopy. Each copy is written to a new file, synced and renamed
// into place, so a full disk leaves the old file (or none), never half of
// one. Gives what went wrong, or "" when all is well: the game plays on
// without help (F1 then says there is none), so this is only worth a warning.
// A help file in the data folder that is not one the game can read (a link,
// a pipe, a folder, far too long) is left as it is, and left_alone, when
// given, hears why.
std::string CopyHelpFiles(const std::filesystem::path& directory,
                          const std::vector<std::filesystem::path>& shipped,
                          std::vector<std::string>* left_alone = nullptr);

// One sitting's data folder, set up as every run of the game sets it up.
struct DataFolderSitting {
  enum class Readiness {
    kReady,        // made, locked for this sitting, help files in place
    kAlreadyOpen,  // another sitting has it: nothing in it was touched
    kCannotLock,   // its file system keeps no locks (some network shares): not played on
    kFailed,       // it cannot be made or opened
  };
  Readiness readiness = Readiness::kFailed;
  std::filesystem::path directory;
  std::optional<state::DataFolderLock> lock;  // held for the whole sitting
  std::string problem;                        // why it failed
  std::vector<std::string> warnings;          // the game plays on, but should say
};

// Sets up the data folder for a sitting: makes it (0700), takes its lock
// (one sitting per folder) and, once the folder is this sitting's, copies
// the help files. Every run that plays on the folder goes through here.
DataFolderSitting SetUpDataFolder(const std::filesystem::path& directory,
                                  const std::vector<std::filesystem::path>& shipped,
                                  state::DataFolderLock::LockCall lock = nullptr);

}  // namespace korindel::driver
