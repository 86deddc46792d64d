// The help files in the data folder follow the installed ones: a copy a
// full disk cut short, or the game's own copy of an older help, is copied
// again; a help file a parent edited by hand is kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "driver/data_directory.h"
#include "tests/support/full_disk.h"
#include "tests/support/temporary_directory.h"

namespace korindel::driver {
namespace {

namespace fs = std::filesystem;

const std::string kInstalled = "Help for the game.\r\nPress F1 at any question.\r\n";

// One state of the data folder's help file and whether it must be copied again. No data means that
// the file is missing, while an empty string means that it is there without content. The name in
// "what" becomes part of the test's name, so it may hold only letters, digits and underscores and
// must be unique.
struct NeedCase {
  const char* what;
  std::optional<std::string> data;
  std::optional<std::string> noted;  // the text the game noted it copied
  bool data_older;
  bool copied;
};

class HelpCopy : public ::testing::TestWithParam<NeedCase> {};

TEST_P(HelpCopy, FollowsTheInstalledHelpButKeepsAParentsOwn) {
  const NeedCase& c = GetParam();
  HelpFileState help{c.data, kInstalled, std::nullopt, c.data_older};
  // The state carries a hash of the text last copied, not the text itself. Without a note it stays
  // nullopt, which is a case of its own below.
  if (c.noted) help.copied_hash = HelpTextHash(*c.noted);
  EXPECT_EQ(HelpFileNeedsCopy(help), c.copied);
}

// A missing file, or one that is only the beginning of the installed text, is copied whatever its
// age or note. Otherwise a note decides: data equal to the noted text is the game's own copy and
// is replaced, while data that differs from it is a parent's and is kept. With no note only the
// age is left to go by, so the same old text is replaced when older and kept when newer.
INSTANTIATE_TEST_SUITE_P(
    DataFolder, HelpCopy,
    ::testing::Values(
        NeedCase{"missing", std::nullopt, std::nullopt, false, true},
        NeedCase{"empty", "", kInstalled, false, true},
        NeedCase{"cut_short", kInstalled.substr(0, 20), kInstalled, false, true},
        NeedCase{"cut_short_unnoted_and_newer", kInstalled.substr(0, 1), std::nullopt, false, true},
        NeedCase{"the_same", kInstalled, kInstalled, true, false},
        NeedCase{"the_games_copy_of_an_older_help", "Old help.\r\n", "Old help.\r\n", false, true},
        NeedCase{"edited_by_a_parent", "Ask Mum.\r\n", "Old help.\r\n", true, false},
        NeedCase{"edited_by_a_parent_from_the_installed", kInstalled + "Ask Mum.\r\n", kInstalled,
                 true, false},
        NeedCase{"unnoted_and_older", "Old help.\r\n", std::nullopt, true, true},
        NeedCase{"unnoted_and_newer", "Old help.\r\n", std::nullopt, false, false}),
    [](const auto& test) { return std::string(test.param.what); });

// "shipped" plays the installed files and "family" the data folder, both inside one scratch
// directory.
class HelpInTheDataFolder : public ::testing::Test {
 protected:
  HelpInTheDataFolder() {
    fs::create_directories(scratch.path() / "shipped" / "HELP");
    fs::create_directories(scratch.path() / "family");
    Install(kInstalled);
  }
  void Install(const std::string& text) const { scratch.Write("shipped/HELP/KORINDEL.HLP", text); }
  // An empty string means success; otherwise the text says what went wrong.
  std::string Copy() const {
    return CopyHelpFiles(scratch.path() / "family", {scratch.path() / "shipped"});
  }
  std::string Shown() const { return scratch.Read("family/HELP/KORINDEL.HLP"); }
  testing::TemporaryDirectory scratch;
};

TEST_F(HelpInTheDataFolder, AnUpgradeReachesTheGamesCopyAndNotAParentsOwn) {
  scratch.Write("shipped/HELP/MAP.HLP", "The map.\r\n");
  // This first copy also leaves the note of what was copied, without which the next one could not
  // tell the two files apart.
  ASSERT_EQ(Copy(), "");
  ASSERT_EQ(Shown(), kInstalled);
  scratch.Write("family/HELP/MAP.HLP", "Our own map help.\r\n");  // a parent's edit
  Install("Newer help.\r\n");
  // Both installed files change, so the parent's edit is the only difference between the file that
  // is replaced and the one that is kept.
  scratch.Write("shipped/HELP/MAP.HLP", "A newer map.\r\n");
  ASSERT_EQ(Copy(), "");
  EXPECT_EQ(Shown(), "Newer help.\r\n");
  EXPECT_EQ(scratch.Read("family/HELP/MAP.HLP"), "Our own map help.\r\n");
}

TEST_F(HelpInTheDataFolder, AFirstStartOnAFullDiskLeavesNoEmptyHelpAndTheNextStartCopiesIt) {
  // 8000 bytes cannot fit into the 4096 that the next line allows, so the copy has to fail
  // partway.
  Install(std::string(8000, 'h'));
  const int failed = testing::OnAFullDisk(4096, [&] { return Copy().empty() ? 0 : 1; });
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(fs::exists(scratch.path() / "family/HELP/KORINDEL.HLP"));
  // The unfinished copy must not stay behind under its temporary name either.
  EXPECT_FALSE(fs::exists(scratch.path() / "family/HELP/KORINDEL.HLP.new"));
  // An empty file, as an older game left it on a full disk, once there is room.
  scratch.Write("family/HELP/KORINDEL.HLP", "");
  EXPECT_EQ(Copy(), "");
  EXPECT_EQ(Shown(), std::string(8000, 'h'));
}

TEST_F(HelpInTheDataFolder, AHelpFolderThatIsALinkIsNotWrittenThrough) {
  fs::create_directories(scratch.path() / "elsewhere");
  // Copying through the link would put files in a folder outside the data folder, so the copy has
  // to report a problem and leave the target empty.
  fs::create_directory_symlink(scratch.path() / "elsewhere", scratch.path() / "family" / "HELP");
  EXPECT_NE(Copy(), "");
  EXPECT_TRUE(fs::is_empty(scratch.path() / "elsewhere"));
}

// Keeps only the nine permission bits. The struct starts zeroed, so a path that cannot be read
// gives 0 and fails the comparisons with 0700.
mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 0777;
}

TEST(DataFolderSetUp, EveryFolderTheGameMakesIsTheOwnersAloneWhateverTheUmask) {
  testing::TemporaryDirectory scratch;
  fs::create_directories(scratch.path() / "shipped" / "HELP");
  scratch.Write("shipped/HELP/KORINDEL.HLP", kInstalled);
  const fs::path home = scratch.path() / "home";
  fs::create_directory(home);
  ::chmod(home.c_str(), 0755);
  const fs::path data = home / ".local" / "share" / "korindel";
  // A umask of 0000 would leave a carelessly made folder open to everyone, and 0777 would take
  // even the owner's rights away. Both must still end as 0700, so the umask cannot be what decides
  // the mode.
  for (const mode_t umask : {0000, 0022, 0777}) {
    // Every round needs the folders gone, since those already there would not be made anew.
    fs::remove_all(home / ".local");
    // The umask belongs to the whole process, so it is put back before the ASSERT below can leave
    // the test.
    const mode_t before = ::umask(umask);
    const DataFolderSitting sitting = SetUpDataFolder(data, {scratch.path() / "shipped"});
    ::umask(before);
    ASSERT_EQ(sitting.readiness, DataFolderSitting::Readiness::kReady) << sitting.problem;
    for (const fs::path& made : {home / ".local", home / ".local/share", data, data / "HELP"}) {
      EXPECT_EQ(ModeOf(made), 0700u) << made << " with umask " << umask;
    }
  }
  EXPECT_EQ(ModeOf(home), 0755u);  // a folder that was there is kept as it was
}

TEST(DataFolderSetUp, ASecondSittingTouchesNothingInTheFolder) {
  testing::TemporaryDirectory scratch;
  fs::create_directories(scratch.path() / "shipped" / "HELP");
  scratch.Write("shipped/HELP/KORINDEL.HLP", kInstalled);
  const fs::path family = scratch.path() / "family";
  // Has to stay in scope: while this sitting lives the folder counts as open, and the second
  // attempt depends on that.
  const DataFolderSitting first = SetUpDataFolder(family, {scratch.path() / "shipped"});
  ASSERT_EQ(first.readiness, DataFolderSitting::Readiness::kReady);
  // Takes the help away, so that a second sitting that copied anything would give itself away by a
  // file.
  fs::remove_all(family / "HELP");
  const DataFolderSitting second = SetUpDataFolder(family, {scratch.path() / "shipped"});
  EXPECT_EQ(second.readiness, DataFolderSitting::Readiness::kAlreadyOpen);
  EXPECT_TRUE(fs::is_empty(family));
}

}  // namespace
}  // namespace korindel::driver
