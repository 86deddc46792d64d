// One sitting per data folder: while a window or a script plays on a folder,
// a second one is turned away before it touches a file, and two children
// signing up at the same moment never lose one of them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver/game_programs.h"
#include "driver/headless_command.h"
#include "state/data_folder_lock.h"
#include "state/disk.h"
#include "state/player_file.h"
#include "tests/support/temporary_directory.h"

namespace korindel::game {
namespace {

namespace fs = std::filesystem;
using state::DataFolderLock;

std::string SignUpScript(const std::string& name) {
  return "wait \"Please type in your Name\"\ntype \"" + name +
         "\"\nkey Enter\nwait \"How old are you?\"\ntype \"9\"\nkey Enter\n"
         "wait \"Are you a Boy or a Girl?\"\ntype \"g\"\nkey Enter\nwait \"Girl\"\nend\n";
}

struct HeadlessRun {
  int exit_code = 0;
  std::string err;
};

HeadlessRun SignUpHeadless(const fs::path& folder, const fs::path& scratch,
                           const std::string& name) {
  const fs::path script = scratch / (name + ".script");
  std::ofstream(script) << SignUpScript(name);
  fs::create_directories(scratch / name);
  HeadlessRun run;
  const driver::RunOutput output{[](std::string_view) {},
                                 [&](std::string_view text) { run.err += text; }};
  const std::string script_arg = script.string(), dir = folder.string(),
                    out = (scratch / name).string();
  run.exit_code =
      driver::RunHeadlessCommand({"--headless", "--script", script_arg, "--dir", dir, "--out", out},
                                 driver::GamePrograms(), output);
  return run;
}

TEST(OneSitting, ASecondLockOnTheFolderIsRefusedUntilTheFirstGoes) {
  testing::TemporaryDirectory folder;
  {
    const DataFolderLock first(folder.path());
    ASSERT_EQ(first.outcome(), DataFolderLock::Outcome::kHeld);
    EXPECT_EQ(DataFolderLock(folder.path()).outcome(), DataFolderLock::Outcome::kTakenElsewhere);
  }
  EXPECT_EQ(DataFolderLock(folder.path()).outcome(), DataFolderLock::Outcome::kHeld);
  // The lock is the kernel's: nothing is left in the folder to say "locked".
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(OneSitting, ASittingThatWasKilledLeavesNoLockBehind) {
  testing::TemporaryDirectory folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const DataFolderLock held(folder.path());
    const char said = held.outcome() == DataFolderLock::Outcome::kHeld ? 'y' : 'n';
    (void)::write(ready[1], &said, 1);
    for (;;) ::pause();
  }
  char said = 0;
  ASSERT_EQ(::read(ready[0], &said, 1), 1);
  ASSERT_EQ(said, 'y');
  EXPECT_EQ(DataFolderLock(folder.path()).outcome(), DataFolderLock::Outcome::kTakenElsewhere);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(DataFolderLock(folder.path()).outcome(), DataFolderLock::Outcome::kHeld);
}

TEST(OneSitting, AScriptOnAFolderThatIsInUseIsTurnedAwayAndTouchesNothing) {
  testing::TemporaryDirectory folder, scratch;
  const DataFolderLock window(folder.path());  // the window that is open already
  const HeadlessRun run = SignUpHeadless(folder.path(), scratch.path(), "Ella");
  EXPECT_EQ(run.exit_code, driver::kExitAlreadyOpen);
  EXPECT_NE(run.err.find("the game is open already"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

// A script on a folder of its own has the help a window has: F1 at the name
// prompt opens its first page. While it plays, a second script on that folder
// is turned away. (The first run's speech goes into a pipe, so it holds the
// folder until the test reads what was said.)
TEST(OneSitting, AScriptOnItsOwnFolderHasHelpAndKeepsTheFolderToItself) {
  testing::TemporaryDirectory folder, scratch;
  const fs::path script = scratch.path() / "help.script", said = scratch.path() / "said";
  std::ofstream(script) << "wait \"Please type in your Name\"\nkey F1\n"
                           "wait \"Welcome! Korindel is an adventure in four chapters.\"\n"
                           "key Esc\nend\n";
  ASSERT_EQ(::mkfifo(said.c_str(), 0600), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const driver::RunOutput quiet{[](std::string_view) {}, [](std::string_view) {}};
    const std::string script_arg = script.string(), dir = folder.path().string(),
                      out = scratch.path().string(), log = said.string();
    ::_exit(driver::RunHeadlessCommand({"--headless", "--script", script_arg, "--dir", dir, "--out",
                                        out, "--read-aloud", "--speech-log", log},
                                       driver::GamePrograms(), quiet));
  }
  // The speech log is opened once the folder is the first run's.
  const int speech = ::open(said.c_str(), O_RDONLY);
  ASSERT_GE(speech, 0);
  const HeadlessRun second = SignUpHeadless(folder.path(), scratch.path(), "Ella");
  EXPECT_EQ(second.exit_code, driver::kExitAlreadyOpen) << second.err;
  char buffer[4096];
  while (::read(speech, buffer, sizeof buffer) > 0) {
  }
  ::close(speech);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), driver::kExitCompleted);
  EXPECT_TRUE(fs::is_regular_file(folder.path() / "HELP" / "KORINDEL.HLP"));
}

// Two children sign up on one folder at the same moment, again and again:
// each is either turned away (and told) or kept, and everyone kept is
// there at the end, each in a record of their own.
TEST(OneSitting, TwoChildrenSigningUpAtOnceNeverLoseEachOther) {
  testing::TemporaryDirectory folder, scratch;
  constexpr int kPairs = 100;
  std::vector<std::string> kept;
  int refused = 0;
  for (int pair = 0; pair < kPairs; ++pair) {
    const std::string names[2] = {"Lucy" + std::to_string(pair), "Ella" + std::to_string(pair)};
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
      children[i] = ::fork();
      ASSERT_GE(children[i], 0);
      if (children[i] == 0) {
        ::_exit(SignUpHeadless(folder.path(), scratch.path(), names[i]).exit_code);
      }
    }
    for (int i = 0; i < 2; ++i) {
      int status = 0;
      ::waitpid(children[i], &status, 0);
      ASSERT_TRUE(WIFEXITED(status));
      const int code = WEXITSTATUS(status);
      ASSERT_TRUE(code == driver::kExitCompleted || code == driver::kExitAlreadyOpen) << code;
      if (code == driver::kExitCompleted) kept.push_back(names[i]);
      if (code == driver::kExitAlreadyOpen) ++refused;
    }
  }
  state::DirectoryDisk disk(folder.path());
  state::PlayerFile file(disk);
  EXPECT_EQ(file.Count(), static_cast<int>(kept.size()));
  std::vector<int> records;
  for (const std::string& name : kept) {
    const auto found = file.FindByName(name);
    ASSERT_TRUE(found) << name << " was lost";
    EXPECT_EQ(state::TrimmedName(file.Read(*found).player_name()), name);
  }
  RecordProperty("refused", refused);
  RecordProperty("kept", static_cast<int>(kept.size()));
}

}  // namespace
}  // namespace korindel::game
