#include "driver/data_directory.h"

#include <algorithm>
#include <cctype>

namespace korindel::driver {
namespace fs = std::filesystem;
namespace {

constexpr const char* kGameFolder = "korindel";
constexpr const char* kHelpFolder = "HELP";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The help files of a folder by their names, case-blind as the game looks for them.
std::optional<fs::path> HelpFolderIn(const fs::path& directory) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    if (entry.is_directory(error) && Lower(entry.path().filename().string()) == "help") {
      return entry.path();
    }
  }
  return std::nullopt;
}

bool HasFileNamed(const fs::path& folder, const std::string& name) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (Lower(entry.path().filename().string()) == Lower(name)) return true;
  }
  return false;
}

}  // namespace

std::optional<fs::path> DefaultDataDirectory(const Environment& environment) {
  const char* data_home = environment("XDG_DATA_HOME");
  if (data_home != nullptr && fs::path(data_home).is_absolute()) {
    return fs::path(data_home) / kGameFolder;
  }
  const char* home = environment("HOME");
  if (home == nullptr || !fs::path(home).is_absolute()) return std::nullopt;
  return fs::path(home) / ".local" / "share" / kGameFolder;
}

fs::path RunningProgram() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program;
}

std::vector<fs::path> ShippedDataDirectories(const fs::path& program) {
  std::vector<fs::path> places;
  if (!program.empty()) {
    places.push_back(program.parent_path().parent_path() / "share" / kGameFolder);
  }
#ifdef KORINDEL_INSTALLED_DATA_DIR
  places.emplace_back(KORINDEL_INSTALLED_DATA_DIR);
#endif
  return places;
}

std::string MakeDataDirectory(const fs::path& directory) {
  std::error_code error;
  if (!fs::is_directory(directory, error)) {
    if (directory.has_parent_path()) fs::create_directories(directory.parent_path(), error);
    if (!fs::create_directory(directory, error) || error) {
      return "cannot make the data directory " + directory.string() + ": " + error.message();
    }
    fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace, error);
  }
  return {};
}

std::string CopyHelpFiles(const fs::path& directory, const std::vector<fs::path>& shipped) {
  std::error_code error;
  for (const fs::path& place : shipped) {
    const auto source = HelpFolderIn(place);
    if (!source) continue;
    fs::path target = HelpFolderIn(directory).value_or(directory / kHelpFolder);
    fs::create_directories(target, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(*source, error)) {
      if (!entry.is_regular_file(error)) continue;
      const std::string name = entry.path().filename().string();
      if (HasFileNamed(target, name)) continue;
      fs::copy_file(entry.path(), target / name, error);
      if (error) return "cannot copy the help file " + name + ": " + error.message();
    }
    break;
  }
  return {};
}

}  // namespace korindel::driver
