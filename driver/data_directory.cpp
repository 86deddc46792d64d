#include "driver/data_directory.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "driver/problem_log.h"
#include "machine/letter_case.h"
#include "state/disk.h"
#include "state/files/case_blind_entry.h"
#include "state/files/regular_file.h"
#include "state/folder_files.h"
#include "toolkit/help_file.h"

namespace korindel::driver {
namespace fs = std::filesystem;
namespace {

constexpr const char* kGameFolder = "korindel";
// In the HELP folder: the hash and name of each help file the game copied.
constexpr const char* kCopiesNoted = ".copied";
constexpr std::size_t kMostNoteBytes = 64 * 1024;

// The help folder of a folder by its name, case-blind as the game looks for
// it; a link in its place is not the data folder's own (not followed).
std::optional<fs::path> HelpFolderIn(const fs::path& directory, bool follow_links) {
  return platform::FindEntryCaseBlind(
      directory, platform::kHelpFolder,
      follow_links ? platform::EntryKind::kFolder : platform::EntryKind::kFolderNotLink);
}

// The notes of earlier copies: name (in lower case) to hash.
using CopyNotes = std::vector<std::pair<std::string, std::uint64_t>>;

// Each entry is a hash in hexadecimal and a name, as WriteCopyNotes puts them. A file that cannot
// be read gives an empty list, so the help files then count as never noted.
CopyNotes ReadCopyNotes(const fs::path& help_folder) {
  CopyNotes notes;
  const auto text = platform::ReadRegularFile(help_folder / kCopiesNoted, kMostNoteBytes);
  if (!text) return notes;
  std::istringstream lines(*text);
  std::string hash, name;
  while (lines >> hash >> name) {
    char* end = nullptr;
    const std::uint64_t value = std::strtoull(hash.c_str(), &end, 16);
    // A hash with a character that is no hexadecimal digit stops the conversion early, and its
    // entry is dropped.
    if (end != nullptr && *end == '\0') notes.emplace_back(platform::LowerCase(name), value);
  }
  return notes;
}

std::optional<std::uint64_t> NoteOf(const CopyNotes& notes, const std::string& name) {
  for (const auto& [noted, hash] : notes) {
    if (noted == platform::LowerCase(name)) return hash;
  }
  return std::nullopt;
}

void Note(CopyNotes& notes, const std::string& name, std::uint64_t hash) {
  // The old entry goes first, so a name has one hash; NoteOf would otherwise return the earlier
  // one.
  std::erase_if(notes, [&](const auto& note) { return note.first == platform::LowerCase(name); });
  notes.emplace_back(platform::LowerCase(name), hash);
}

std::string Hex(std::uint64_t value) {
  // Sixteen digits and the closing zero: 255 becomes 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// A help file or the notes: copies the game can make again, so not synced
// one by one; the folder's names are synced once, when all are copied.
void Replace(state::FolderFiles& folder, const std::string& name, std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  folder.Close(
      state::ReplaceWhole(folder, name, {bytes, text.size()}, state::Syncing::kLeftToTheDisk));
}

void WriteCopyNotes(state::FolderFiles& folder, const CopyNotes& notes) {
  std::string text;
  for (const auto& [name, hash] : notes) text += Hex(hash) + " " + name + "\n";
  Replace(folder, kCopiesNoted, text);
}

// The state of one help file: the data folder's, the installed one, the note.
// Nothing when the data folder's is not a plain file the game can read (a
// link, a pipe, a folder, one far too long): it is then left alone, and
// left_alone says so.
std::optional<HelpFileState> StateOf(const std::optional<fs::path>& data_file,
                                     const fs::path& installed_file, std::string installed_text,
                                     const CopyNotes& notes, std::vector<std::string>* left_alone) {
  HelpFileState help;
  help.installed_text = std::move(installed_text);
  if (!data_file) return help;
  std::error_code error;
  std::string reason;
  help.data_text = platform::ReadRegularFile(*data_file, platform::kHelpFileMostBytes, &reason);
  if (!help.data_text) {
    if (left_alone) {
      left_alone->push_back(
          "the help file " + reason +
          ": the game leaves it as it is and F1 cannot show it; move it out of the HELP "
          "folder, and the game copies its own help there again");
    }
    return std::nullopt;
  }
  help.copied_hash = NoteOf(notes, data_file->filename().string());
  const auto data_time = fs::last_write_time(*data_file, error);
  const auto installed_time = fs::last_write_time(installed_file, error);
  help.data_older = !error && data_time < installed_time;
  return help;
}

}  // namespace

std::optional<fs::path> DefaultDataDirectory(const Environment& environment) {
  const char* data_home = environment("XDG_DATA_HOME");
  // A relative path counts as unset. With /srv/data the result is /srv/data/korindel; otherwise
  // HOME decides, and without an absolute HOME there is no default.
  if (data_home != nullptr && fs::path(data_home).is_absolute()) {
    return fs::path(data_home) / kGameFolder;
  }
  const char* home = environment("HOME");
  if (home == nullptr || !fs::path(home).is_absolute()) return std::nullopt;
  return fs::path(home) / ".local" / "share" / kGameFolder;
}

fs::path RunningProgram() {
  std::error_code error;
  // On Linux this link names the running executable. If it cannot be read, the empty path makes
  // ShippedDataDirectories leave out the place beside the program.
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program;
}

std::vector<fs::path> ShippedDataDirectories(const fs::path& program) {
  std::vector<fs::path> places;
  if (!program.empty()) {
    // A program at /usr/bin/game gives /usr/share/korindel. This place comes first, and
    // CopyHelpFiles takes the first one that has a help folder.
    places.push_back(program.parent_path().parent_path() / "share" / kGameFolder);
  }
#ifdef KORINDEL_INSTALLED_DATA_DIR
  places.emplace_back(KORINDEL_INSTALLED_DATA_DIR);
#endif
  return places;
}

std::string MakeDataDirectory(const fs::path& directory) {
  std::error_code error;
  // A folder that is there already keeps its permissions.
  if (fs::is_directory(directory, error)) return {};
  // Each missing folder from the top down, for its owner alone: mkdir's
  // 0700 can only be narrowed by the umask, and chmod puts back what a
  // umask of 0700 or more would take.
  fs::path made;
  for (const fs::path& part : directory.lexically_normal()) {
    made /= part;
    // The empty part comes from a trailing slash.
    if (part.empty() || fs::is_directory(made, error)) continue;
    // EEXIST is let pass because another process may have made the folder since the test above.
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      return "cannot make the data directory " + directory.string() + ": " + std::strerror(errno);
    }
    ::chmod(made.c_str(), 0700);
  }
  // Catches a plain file in the folder's place, which mkdir also reports as EEXIST.
  if (!fs::is_directory(directory, error)) {
    return "cannot make the data directory " + directory.string() + ": " + std::strerror(ENOTDIR);
  }
  return {};
}

std::uint64_t HelpTextHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits
  for (const char c : text) {
    // The cast keeps bytes from 128 up positive; sign extension would change the hash where char
    // is signed, and noted hashes would no longer match.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// The order of the tests matters, as each settles what the earlier ones left open. A missing file
// is copied and an identical one is not. A file that holds just the first 400 of 1000 installed
// bytes is copied again, whatever its note says.
bool HelpFileNeedsCopy(const HelpFileState& help) {
  if (!help.data_text) return true;
  const std::string& data = *help.data_text;
  if (data == help.installed_text) return false;
  // Empty, or cut short: a copy that stopped part way.
  if (data.size() < help.installed_text.size() && help.installed_text.starts_with(data)) {
    return true;
  }
  // A matching hash means the file is still as the game wrote it, so a newer installed text may
  // replace it. A different one means it was changed since, and it is kept. Without a note, only
  // age decides.
  if (help.copied_hash) return *help.copied_hash == HelpTextHash(data);
  return help.data_older;
}

std::string CopyHelpFiles(const fs::path& directory, const std::vector<fs::path>& shipped,
                          std::vector<std::string>* left_alone) {
  std::error_code error;
  for (const fs::path& place : shipped) {
    const auto source = HelpFolderIn(place, true);
    if (!source) continue;
    fs::path target = HelpFolderIn(directory, false).value_or(directory / platform::kHelpFolder);
    if (!fs::exists(fs::symlink_status(target, error))) {
      if (::mkdir(target.c_str(), 0700) != 0 && errno != EEXIST) {
        return "cannot make the help folder " + std::string(platform::kHelpFolder) + ": " +
               std::strerror(errno);
      }
      ::chmod(target.c_str(), 0700);  // as every folder the game makes, whatever the umask
    }
    state::PosixFolderFiles folder(target);
    CopyNotes notes = ReadCopyNotes(target);
    bool noted = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(*source, error)) {
      if (!entry.is_regular_file(error)) continue;
      const std::string name = entry.path().filename().string();
      if (name.starts_with(".")) continue;
      const auto installed = platform::ReadRegularFile(entry.path(), platform::kHelpFileMostBytes);
      if (!installed) continue;
      const auto data_file = platform::FindEntryCaseBlind(target, name);
      const auto help = StateOf(data_file, entry.path(), *installed, notes, left_alone);
      if (!help || !HelpFileNeedsCopy(*help)) continue;
      if (!fs::is_directory(fs::symlink_status(target, error))) {
        return "cannot copy the help file " + name + ": " + target.string() +
               " is not a folder of the data folder's own";
      }
      try {
        Replace(folder, data_file ? data_file->filename().string() : name, *installed);
      } catch (const std::exception& failure) {
        return "cannot copy the help file " + name + ": " + failure.what();
      }
      Note(notes, name, HelpTextHash(*installed));
      noted = true;
    }
    if (noted) {
      try {
        WriteCopyNotes(folder, notes);
        folder.SyncFolder();
      } catch (const std::exception& failure) {
        return std::string("cannot note the help files copied: ") + failure.what();
      }
    }
    break;
  }
  return {};
}

DataFolderSitting SetUpDataFolder(const fs::path& directory, const std::vector<fs::path>& shipped,
                                  state::DataFolderLock::LockCall lock) {
  DataFolderSitting sitting;
  sitting.directory = directory;
  sitting.problem = MakeDataDirectory(directory);
  if (!sitting.problem.empty()) return sitting;
  sitting.lock.emplace(directory, lock);
  switch (sitting.lock->outcome()) {
    case state::DataFolderLock::Outcome::kHeld:
      break;
    case state::DataFolderLock::Outcome::kTakenElsewhere:
      sitting.readiness = DataFolderSitting::Readiness::kAlreadyOpen;
      return sitting;
    case state::DataFolderLock::Outcome::kUnavailable: {
      // Never two unguarded sittings: none at all. The reason is kept for
      // the parents' view; nothing else in the folder is touched.
      sitting.readiness = DataFolderSitting::Readiness::kCannotLock;
      sitting.problem = sitting.lock->problem();
      state::PosixFolderFiles folder(directory, sitting.lock->folder_fd());
      NoteProblem(folder, sitting.problem);
      return sitting;
    }
    case state::DataFolderLock::Outcome::kFailed:
      sitting.problem = sitting.lock->problem();
      return sitting;
  }
  const std::string help_problem = CopyHelpFiles(directory, shipped, &sitting.warnings);
  if (!help_problem.empty()) sitting.warnings.push_back(help_problem + "; playing without help");
  // The folder is this sitting's now: what the terminal is told, its log keeps.
  state::PosixFolderFiles folder(directory, sitting.lock->folder_fd());
  for (const std::string& warning : sitting.warnings) NoteProblem(folder, warning);
  sitting.readiness = DataFolderSitting::Readiness::kReady;
  return sitting;
}

}  // namespace korindel::driver
