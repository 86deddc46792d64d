// The data directory in a bad way: the hand-off file lost, cut short,
// filled with rubbish or made a folder; the help files missing or not
// files; korindel.dat not a file; a data directory that cannot be made.
// The game never crashes, says what is wrong where the player must act,
// and overwrites nothing it should not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver/data_directory.h"
#include "driver/prepare_handoff.h"
#include "tests/game/stages.h"

namespace korindel::game {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A new player signs up and chapter one begins, from a fresh start of the
// driver (the block as it prepares it, not as the file held it).
testing::ScenarioResult SignUpFromAFreshStart(const Journey& journey) {
  driver::RunSettings settings;
  settings.data_directory = journey.path();
  settings.output_directory = journey.path();
  return testing::PlayScenario(SignUp("Tom", 9, "b") + UntilTheNextProgram('1'), settings);
}

struct HandoffFileCase {
  const char* what;
  std::function<void(const fs::path&)> make;  // given the hand-off file's path
};

class AfterABadHandoffFile : public ::testing::TestWithParam<HandoffFileCase> {};

TEST_P(AfterABadHandoffFile, TheGameStartsAfreshAndTheFileIsWholeAgain) {
  Journey journey;
  const fs::path file = journey.path() / driver::kHandoffFileName;
  GetParam().make(file);
  const auto result = SignUpFromAFreshStart(journey);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(driver::HandoffLine(result.report.handoff),
            driver::HandoffLine({1, 0, 224, 46, 1, 9, 'M', 0, 0, 'C', 0, 0, 0, 0, 0, '1'}));
  EXPECT_EQ(journey.Record(1), state::PlayerRecord::Fresh("Tom", 1, 9, 'M'));
  const std::string kept = ReadWhole(file);
  EXPECT_EQ(kept, std::string(result.report.handoff.begin(), result.report.handoff.end()));
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

INSTANTIATE_TEST_SUITE_P(
    Game, AfterABadHandoffFile,
    ::testing::Values(HandoffFileCase{"missing", [](const fs::path&) {}},
                      HandoffFileCase{"empty", [](const fs::path& f) { WriteFile(f, ""); }},
                      HandoffFileCase{"five_bytes",
                                      [](const fs::path& f) { WriteFile(f, "\1\0\1\1\1"); }},
                      // Champion flag set and chapter three named, and more.
                      HandoffFileCase{"rubbish",
                                      [](const fs::path& f) {
                                        WriteFile(f, std::string(8, '\xff') + '\1' +
                                                         std::string(6, '\x80') + "3" +
                                                         std::string(84, 'z'));
                                      }}),
    [](const auto& test) { return std::string(test.param.what); });

// A folder where the hand-off file should be: the game plays on with the
// block it holds in memory, and the folder is left alone.
TEST(GameDataDirectory, AFolderInPlaceOfTheHandoffFileIsLeftAloneAndTheGamePlaysOn) {
  Journey journey;
  const fs::path folder = journey.path() / driver::kHandoffFileName;
  fs::create_directory(folder);
  WriteFile(folder / "kept", "a child's drawing");
  const auto result = SignUpFromAFreshStart(journey);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '1');
  EXPECT_EQ(journey.Record(1), state::PlayerRecord::Fresh("Tom", 1, 9, 'M'));
  EXPECT_EQ(ReadWhole(folder / "kept"), "a child's drawing");
  EXPECT_FALSE(fs::exists(folder.string() + ".new"));
}

// korindel.dat that is a folder: the sign-in stops with the error named on
// row 25 and the game ends; the folder and what is in it stay.
TEST(GameDataDirectory, AFolderInPlaceOfThePlayerFileStopsTheGameWithAMessage) {
  Journey journey;
  fs::create_directory(journey.PlayerFilePath());
  WriteFile(journey.PlayerFilePath() / "kept", "homework");
  driver::RunSettings settings;
  settings.data_directory = journey.path();
  settings.output_directory = journey.path();
  const auto result = testing::PlayScenario(
      "wait \"Error has just occurred, aborting to DOS\"\nkey Space\n", settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(ReadWhole(journey.PlayerFilePath() / "kept"), "homework");
}

struct HelpCase {
  const char* what;
  std::function<void(const fs::path&)> make;  // given the data directory
  const char* shown;                          // after F1 at the name
};

class HelpOnF1 : public ::testing::TestWithParam<HelpCase> {};

// F1 at the name: the help or the word that there is none; the sign-in goes
// on afterwards.
TEST_P(HelpOnF1, ShowsWhatThereIsAndTheSignInGoesOn) {
  Journey journey;
  GetParam().make(journey.path());
  driver::RunSettings settings;
  settings.data_directory = journey.path();
  settings.output_directory = journey.path();
  const auto result = testing::PlayScenario(
      Wait("Please type in your Name") + "key F1\n" + Wait(GetParam().shown) +
          "key Esc\nsleep 1\n" + Typed("Tom") + "key Enter\n" + Wait("How old are you?") +
          TypedLine("9") + Wait("Are you a Boy or a Girl?") + TypedLine("b") +
          UntilTheNextProgram('1'),
      settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '1');
  EXPECT_EQ(journey.Record(1), state::PlayerRecord::Fresh("Tom", 1, 9, 'M'));
}

const std::string kNoHelp = "There are no Help files currently available";

INSTANTIATE_TEST_SUITE_P(
    Game, HelpOnF1,
    ::testing::Values(
        HelpCase{"no_help_folder", [](const fs::path&) {}, kNoHelp.c_str()},
        HelpCase{"an_empty_help_folder",
                 [](const fs::path& d) { fs::create_directory(d / "HELP"); }, kNoHelp.c_str()},
        HelpCase{"a_file_named_help", [](const fs::path& d) { WriteFile(d / "HELP", "x"); },
                 kNoHelp.c_str()},
        HelpCase{"a_folder_named_like_the_help_file",
                 [](const fs::path& d) { fs::create_directories(d / "HELP" / "KORINDEL.HLP"); },
                 kNoHelp.c_str()},
        HelpCase{"a_help_file_of_rubbish",
                 [](const fs::path& d) {
                   fs::create_directory(d / "HELP");
                   std::string rubbish;
                   for (int i = 0; i < 200000; ++i) rubbish += static_cast<char>(i * 7 % 256);
                   WriteFile(d / "HELP" / "KORINDEL.HLP", rubbish);
                 },
                 "ESC: leave Help"}),
    [](const auto& test) { return std::string(test.param.what); });

// Where the player's data directory cannot be made, the driver says where
// and why, and makes nothing else.
TEST(GameDataDirectory, ADirectoryThatCannotBeMadeIsReportedWithItsPlace) {
  testing::TemporaryDirectory scratch;
  WriteFile(scratch.path() / "a_file", "in the way");
  for (const fs::path& place :
       {scratch.path() / "a_file" / "korindel", scratch.path() / "a_file" / "deeper" / "korindel",
        fs::path("/proc/korindel-cannot-be-here")}) {
    const std::string message = driver::MakeDataDirectory(place);
    EXPECT_NE(message.find("cannot make the data directory " + place.string()), std::string::npos)
        << message;
    EXPECT_FALSE(fs::exists(place));
  }
  EXPECT_EQ(ReadWhole(scratch.path() / "a_file"), "in the way");
}

// A plain file named HELP where the help folder would go: the help cannot
// be put in place, the driver says which file and why (and plays on
// without help), and the file and the player file stay as they were.
TEST(GameDataDirectory, AFileNamedHelpInTheWayOfTheHelpFolderIsNamedAndKept) {
  testing::TemporaryDirectory scratch;
  const fs::path shipped = scratch.path() / "shipped";
  const fs::path player = scratch.path() / "korindel";
  fs::create_directories(shipped / "HELP");
  WriteFile(shipped / "HELP" / "KORINDEL.HLP", "the game's help");
  fs::create_directory(player);
  WriteFile(player / "HELP", "a note");
  WriteFile(player / state::PlayerFile::kFileName, std::string(36, 'x'));
  EXPECT_EQ(driver::MakeDataDirectory(player), "");
  const std::string message = driver::CopyHelpFiles(player, {shipped});
  EXPECT_NE(message.find("cannot copy the help file KORINDEL.HLP"), std::string::npos) << message;
  EXPECT_EQ(ReadWhole(player / "HELP"), "a note");
  EXPECT_EQ(ReadWhole(player / state::PlayerFile::kFileName), std::string(36, 'x'));
}

}  // namespace
}  // namespace korindel::game
