#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace korindel::platform {

// The PC's disk knew no case: the game's folders and files are found by
// name whatever the case of the letters a to z.
enum class EntryKind {
  kAny,            // whatever is there under the name
  kFolder,         // a folder, or a link to one
  kFolderNotLink,  // a folder of the folder's own, not a link to one
};

// The first entry of the folder named name case-blind and of the kind
// asked for; nothing when there is none or the folder cannot be read.
std::optional<std::filesystem::path> FindEntryCaseBlind(const std::filesystem::path& folder,
                                                        std::string_view name,
                                                        EntryKind kind = EntryKind::kAny);

}  // namespace korindel::platform
