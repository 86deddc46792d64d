/*
 * Checks how the players' folder is chosen, made, filled with help and refused. The choice is
 * tested as a table of environments, passed in as a function, so the real environment is not read.
 * The other folder tests share a fixture that lays out shipped help files in a scratch directory
 * and names a player's folder that does not exist yet. MakeDataDirectory comes before
 * CopyHelpFiles, and both answer with a text that is empty on success; SetUpDataFolder is given
 * its locking call, so a failing lock can be played.
 */
#include "driver/data_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <iterator>
#include <map>
#include <ostream>

#include "tests/support/temporary_directory.h"

namespace korindel::driver {
namespace {

namespace fs = std::filesystem;

struct DirectoryCase {
  std::map<std::string, std::string> environment;
  std::optional<fs::path> directory;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DirectoryCase; a failing case then names the directory it expected.
void PrintTo(const DirectoryCase& c, std::ostream* out) {
  *out << (c.directory ? c.directory->string() : std::string("no directory"));
}

class PlayersDirectory : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(PlayersDirectory, FollowsTheDesktopsRules) {
  const auto& variables = GetParam().environment;
  // Answers as getenv does: null for a variable that is not set, but a pointer to an empty string
  // for one set to nothing. The third case below rests on that difference.
  const Environment environment = [&](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(DefaultDataDirectory(environment), GetParam().directory);
}

// An absolute XDG_DATA_HOME wins: "/data" gives "/data/korindel". Empty or relative, it is passed
// over for HOME with ".local/share/korindel" added; without HOME, or with a relative one such as
// "amy", there is no directory at all.
INSTANTIATE_TEST_SUITE_P(
    Environments, PlayersDirectory,
    ::testing::Values(DirectoryCase{{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/amy"}},
                                    fs::path("/data/korindel")},
                      DirectoryCase{{{"HOME", "/home/amy"}},
                                    fs::path("/home/amy/.local/share/korindel")},
                      DirectoryCase{{{"XDG_DATA_HOME", ""}, {"HOME", "/home/amy"}},
                                    fs::path("/home/amy/.local/share/korindel")},
                      // A relative XDG_DATA_HOME is not to be used.
                      DirectoryCase{{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/amy"}},
                                    fs::path("/home/amy/.local/share/korindel")},
                      DirectoryCase{{}, std::nullopt},
                      DirectoryCase{{{"HOME", "amy"}}, std::nullopt}));

class DataDirectory : public ::testing::Test {
 protected:
  DataDirectory() {
    fs::create_directories(shipped() / "HELP");
    scratch.Write("shipped/HELP/KORINDEL.HLP", "the game's help");
    scratch.Write("shipped/HELP/MAP.HLP", "the map's help");
  }
  fs::path shipped() const { return scratch.path() / "shipped"; }
  // Neither this folder nor its parent "home" is made by the fixture, so each test decides what
  // stands there first.
  fs::path player() const { return scratch.path() / "home" / "korindel"; }

  testing::TemporaryDirectory scratch;
};

TEST_F(DataDirectory, ANewDirectoryIsTheOwnersAloneAndGetsTheHelpFiles) {
  EXPECT_EQ(MakeDataDirectory(player()), "");
  // The first place does not exist: it is passed over without a problem and the search goes on to
  // the next.
  EXPECT_EQ(CopyHelpFiles(player(), {scratch.path() / "nowhere", shipped()}), "");
  struct stat status {};
  ASSERT_EQ(::stat(player().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_EQ(scratch.Read("home/korindel/HELP/KORINDEL.HLP"), "the game's help");
  EXPECT_EQ(scratch.Read("home/korindel/HELP/MAP.HLP"), "the map's help");
}

TEST_F(DataDirectory, HelpFilesThatAreThereAreKeptAndOnlyMissingOnesCopied) {
  // The folder and file are in lower case while the shipped ones are in upper case. Names must be
  // matched without regard to case: korindel.hlp counts as KORINDEL.HLP and is kept, and MAP.HLP
  // goes into the "help" already there, not into a second folder "HELP".
  fs::create_directories(player() / "help");
  scratch.Write("home/korindel/help/korindel.hlp", "the family's own help");
  // Group access makes these permissions differ from the 0700 a new directory gets, so a reset
  // would show.
  fs::permissions(player(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_EQ(MakeDataDirectory(player()), "");
  EXPECT_EQ(CopyHelpFiles(player(), {shipped()}), "");
  EXPECT_EQ(scratch.Read("home/korindel/help/korindel.hlp"), "the family's own help");
  EXPECT_EQ(scratch.Read("home/korindel/help/MAP.HLP"), "the map's help");
  EXPECT_FALSE(fs::exists(player() / "HELP"));
  // A directory that was there keeps the permissions its owner gave it.
  EXPECT_EQ(fs::status(player()).permissions() & fs::perms::group_read, fs::perms::group_read);
}

// Where the folder keeps no locks (a network share whose lock service is
// not running), no sitting plays on it at all, so none can write over
// another's players: each is refused with the reason, which the folder's
// log keeps; no help is copied and nothing else is made.
int NoLocksKept(int, int) {
  // Fails the way a system call does, with errno set and -1 returned; the problem text checked
  // below quotes the system's words for ENOLCK.
  errno = ENOLCK;
  return -1;
}

TEST_F(DataDirectory, AFolderThatCannotBeLockedIsPlayedByNoSitting) {
  // The second sitting finds the folder and log that the first one left, and must be refused just
  // the same.
  for (int sitting = 0; sitting < 2; ++sitting) {
    const DataFolderSitting set_up = SetUpDataFolder(player(), {shipped()}, NoLocksKept);
    EXPECT_EQ(set_up.readiness, DataFolderSitting::Readiness::kCannotLock);
    EXPECT_NE(set_up.problem.find("cannot be locked (No locks available)"), std::string::npos)
        << set_up.problem;
    EXPECT_NE(set_up.problem.find("the game does not play on it"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(player() / "HELP"));
  EXPECT_NE(scratch.Read("home/korindel/korindel.log").find("cannot be locked"), std::string::npos);
  // One entry after two refusals: the log read just above, with no lock file or help folder beside
  // it.
  EXPECT_EQ(std::distance(fs::directory_iterator(player()), fs::directory_iterator()), 1);
}

TEST_F(DataDirectory, APlainFileInTheWayIsReported) {
  fs::create_directories(player().parent_path());
  scratch.Write("home/korindel", "not a directory");
  EXPECT_NE(MakeDataDirectory(player()).find("cannot make the data directory"), std::string::npos);
}

TEST(ShippedData, LiesBesideTheProgramFirst) {
  // The program's name and its "bin" are dropped and "share/korindel" added.
  const auto places = ShippedDataDirectories("/opt/game/bin/korindel-play");
  ASSERT_FALSE(places.empty());
  EXPECT_EQ(places.front(), fs::path("/opt/game/share/korindel"));
}

}  // namespace
}  // namespace korindel::driver
