/*
 * Walks a folder's entries once and gives back the path, spelled as on disk, of the first whose
 * upper-cased name equals the upper-cased wanted name and whose kind fits.
 */
#include "state/files/case_blind_entry.h"

#include <system_error>

#include "machine/letter_case.h"

namespace korindel::platform {
namespace {

namespace fs = std::filesystem;

bool IsOfKind(const fs::directory_entry& entry, EntryKind kind) {
  std::error_code error;
  switch (kind) {
    case EntryKind::kAny:
      return true;
    case EntryKind::kFolder:
      return entry.is_directory(error);
    case EntryKind::kFolderNotLink:
      return fs::is_directory(entry.symlink_status(error));
  }
  return false;
}

}  // namespace

std::optional<fs::path> FindEntryCaseBlind(const fs::path& folder, std::string_view name,
                                           EntryKind kind) {
  const std::string wanted = UpperCase(name);
  std::error_code error;
  // The error code ends the walk on an unreadable folder, where the throwing overloads would raise
  // an exception.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (UpperCase(it->path().filename().string()) == wanted && IsOfKind(*it, kind)) {
      return it->path();
    }
  }
  return std::nullopt;
}

}  // namespace korindel::platform
