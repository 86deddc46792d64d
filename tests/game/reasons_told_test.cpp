// Something in the data folder that is not what the game needs stops the
// sign-in: the child sees the game's own error line on row 25, and the
// grown-up is told the reason (which file, what is wrong with it, what to
// do) on the terminal, in the data folder's log and in the parents' view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "driver/players_view.h"
#include "driver/problem_log.h"
#include "tests/game/stages.h"

namespace korindel::game {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct ReasonCase {
  const char* what;
  std::function<void(const fs::path&)> plant;  // given the data folder
  bool signs_up;                               // the error comes at the save, not the open
  const char* reason;                          // words of the reason the grown-up reads
};

class AReasonReachesTheParent : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(AReasonReachesTheParent, OnTheTerminalInTheLogAndInTheParentsView) {
  Journey journey;
  GetParam().plant(journey.path());
  driver::RunSettings settings;
  settings.data_directory = journey.path();
  settings.output_directory = journey.path();
  const std::string signing_up = GetParam().signs_up ? SignUp("Tom", 9, "b") : "";
  const auto result = testing::PlayScenario(
      signing_up + "wait \"A type 75 Error has just occurred, aborting to DOS\"\nkey Space\n",
      settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_THAT(result.err, HasSubstr(GetParam().reason));
  EXPECT_THAT(ReadWhole(journey.path() / driver::kProblemLogName), HasSubstr(GetParam().reason));

  const std::string dir = journey.path().string();
  std::string shown;
  const driver::RunOutput output{[&](std::string_view text) { shown += text; },
                                 [&](std::string_view text) { shown += text; }};
  driver::RunPlayersCommand(
      {"--players", "--dir", dir}, [](const char*) -> const char* { return nullptr; }, output);
  EXPECT_THAT(shown, HasSubstr("What went wrong lately"));
  EXPECT_THAT(shown, HasSubstr(GetParam().reason));
}

std::string RandomBytes(std::size_t count) {
  std::mt19937 chance(29);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(chance());
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Game, AReasonReachesTheParent,
    ::testing::Values(
        ReasonCase{"a_link_for_the_player_file",
                   [](const fs::path& d) {
                     WriteFile(d / "elsewhere.dat", "");
                     fs::create_symlink(d / "elsewhere.dat", d / state::PlayerFile::kFileName);
                   },
                   false, "korindel.dat is a symbolic link, which the game does not follow"},
        ReasonCase{"a_folder_where_the_new_copy_is_made",
                   [](const fs::path& d) { fs::create_directory(d / "korindel.dat.new"); }, true,
                   "korindel.dat.new is a folder, where the game makes each new copy"},
        ReasonCase{"ten_megabytes_of_chance",
                   [](const fs::path& d) {
                     WriteFile(d / state::PlayerFile::kFileName, RandomBytes(10 << 20));
                   },
                   false,
                   "korindel.dat is 10485760 bytes long, longer than any player file (1179648 "
                   "bytes at most): it is not the game's player file"}),
    [](const auto& test) { return std::string(test.param.what); });

struct OddHelpCase {
  const char* what;
  std::function<void(const fs::path&)> plant;  // given the data folder's HELP/KORINDEL.HLP
  const char* reason;
};

class OddHelp : public ::testing::TestWithParam<OddHelpCase> {};

// A help file in the data folder the game cannot read is left as it is, and
// the grown-up is told what it is, on the terminal and in the log.
TEST_P(OddHelp, IsToldForWhatItIsAndLeftAlone) {
  testing::TemporaryDirectory scratch;
  const fs::path shipped = scratch.path() / "shipped";
  const fs::path player = scratch.path() / "korindel";
  fs::create_directories(shipped / "HELP");
  WriteFile(shipped / "HELP" / "KORINDEL.HLP", "the game's help");
  fs::create_directories(player / "HELP");
  const fs::path help = player / "HELP" / "KORINDEL.HLP";
  GetParam().plant(help);
  const driver::DataFolderSitting sitting = driver::SetUpDataFolder(player, {shipped});
  ASSERT_EQ(sitting.readiness, driver::DataFolderSitting::Readiness::kReady) << sitting.problem;
  ASSERT_EQ(sitting.warnings.size(), 1u);
  EXPECT_THAT(sitting.warnings[0], HasSubstr(GetParam().reason));
  EXPECT_THAT(sitting.warnings[0], HasSubstr("move it out of the HELP folder"));
  EXPECT_THAT(ReadWhole(player / driver::kProblemLogName), HasSubstr(GetParam().reason));
  EXPECT_NE(fs::symlink_status(help).type(), fs::file_type::not_found);
}

INSTANTIATE_TEST_SUITE_P(
    Game, OddHelp,
    ::testing::Values(
        OddHelpCase{"over_a_mebibyte",
                    [](const fs::path& f) { WriteFile(f, std::string((1 << 20) + 1, 'a')); },
                    "KORINDEL.HLP is 1048577 bytes long, more than 1048576"},
        OddHelpCase{"a_pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
                    "KORINDEL.HLP is a pipe, not a file the game can use"},
        OddHelpCase{"a_folder", [](const fs::path& f) { fs::create_directory(f); },
                    "KORINDEL.HLP is a folder, not a file the game can use"}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace korindel::game
