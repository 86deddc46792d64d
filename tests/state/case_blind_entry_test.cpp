// The game's folders and files are found whatever the case of a to z, and
// a look-up for a folder may refuse a link standing in its place.
#include "state/files/case_blind_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temporary_directory.h"

namespace korindel::platform {
namespace {

namespace fs = std::filesystem;

struct LookUp {
  const char* name;
  EntryKind kind;
  const char* found;  // nullptr: nothing found
};

TEST(CaseBlindEntry, FindsTheNameInAnyCaseAndOnlyOfTheKindAsked) {
  testing::TemporaryDirectory scratch;
  const fs::path folder = scratch.path();
  fs::create_directory(folder / "Help");
  fs::create_directory(folder / "elsewhere");
  fs::create_directory_symlink(folder / "elsewhere", folder / "LINKED");
  std::ofstream(folder / "readme.Hlp") << "text";
  std::ofstream(folder / "\xc9T\xc9.HLP") << "text";  // É in the code page, not a letter a to z

  const LookUp cases[] = {
      {"HELP", EntryKind::kAny, "Help"},
      {"help", EntryKind::kFolder, "Help"},
      {"hElP", EntryKind::kFolderNotLink, "Help"},
      {"README.HLP", EntryKind::kAny, "readme.Hlp"},
      {"README.HLP", EntryKind::kFolder, nullptr},
      {"linked", EntryKind::kAny, "LINKED"},
      {"linked", EntryKind::kFolder, "LINKED"},
      {"linked", EntryKind::kFolderNotLink, nullptr},
      {"\xc9T\xc9.hlp", EntryKind::kAny, "\xc9T\xc9.HLP"},
      {"\xe9T\xe9.HLP", EntryKind::kAny, nullptr},
      {"READM", EntryKind::kAny, nullptr},
      {"README.HLPX", EntryKind::kAny, nullptr},
  };
  for (const LookUp& look : cases) {
    SCOPED_TRACE(look.name);
    const auto found = FindEntryCaseBlind(folder, look.name, look.kind);
    if (look.found == nullptr) {
      EXPECT_FALSE(found.has_value());
    } else {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, folder / look.found);
    }
  }
}

TEST(CaseBlindEntry, AFolderThatIsMissingOrAFileHoldsNothing) {
  testing::TemporaryDirectory scratch;
  std::ofstream(scratch.path() / "HELP") << "not a folder";
  EXPECT_FALSE(FindEntryCaseBlind(scratch.path() / "gone", "HELP").has_value());
  EXPECT_FALSE(FindEntryCaseBlind(scratch.path() / "HELP", "HELP").has_value());
}

}  // namespace
}  // namespace korindel::platform
