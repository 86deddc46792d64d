// The launcher played as a child would: sign in, answer its questions,
// and what it leaves in korindel.dat and the hand-off block.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "launcher/launcher.h"
#include "state/disk.h"
#include "state/player_file.h"
#include "tests/support/player_store.h"
#include "tests/support/scenario.h"
#include "tests/support/temporary_directory.h"

namespace korindel::launcher {
namespace {

using state::PlayerRecord;

// Plays the launcher from scripts that wait for a text on the screen and then type, with the
// player file in a real temporary directory. A test may store records first, then plays one script
// and checks the numbered bytes of the hand-off block and the records left on disk. Byte 16 tells
// where the game goes next: '0' is the sign-in again, '9' stops the game, and a chapter's digit
// starts that chapter. The tests also tell apart what is copied from a record into the block and
// what is written back to the file, as carrying on does the first without the second.
class SignInScenario : public ::testing::Test {
 protected:
  testing::ScenarioResult Play(std::string_view script) {
    driver::RunSettings settings;
    // One directory serves for both, so the launcher reads the records stored by the test and the
    // test reads what the launcher wrote.
    settings.data_directory = directory.path();
    settings.output_directory = directory.path();
    // The launcher alone: the run ends with byte 16 as the launcher left it.
    driver::ProgramRegistry launcher_only;
    launcher_only.Add(common::kDispatchLauncher, [] { return std::make_unique<Launcher>(); });
    return testing::PlayScenario(launcher_only, script, settings);
  }
  // A missing file gives an empty result, the same as a file of no bytes.
  std::vector<std::uint8_t> FileBytes() {
    std::ifstream in(directory.path() / state::PlayerFile::kFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Record numbers count from 1, as in the hand-off block.
  PlayerRecord Record(int k) { return testing::StoredPlayer(directory.path(), k); }
  void Store(const std::vector<PlayerRecord>& records) {
    testing::StorePlayers(directory.path(), records);
  }

  testing::TemporaryDirectory directory;
};

TEST_F(SignInScenario, ANewPlayerGetsRecordOneAndIsHandedToChapterOne) {
  const auto result = Play(R"(
wait "Please type in your Name"
expect "Press <F1> for Help, <ESC> to Abort"
type "Tom"
key Enter
wait "How old are you?"
type "9"
key Enter
wait "Are you a Boy or a Girl?"
type "b"
key Enter
wait "Boy"
)");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(FileBytes().size(), 36u);
  const PlayerRecord tom = Record(1);
  // Names are padded with blanks to ten characters.
  EXPECT_EQ(tom.player_name(), "Tom       ");
  EXPECT_EQ(tom.chapters_done(), 0);
  EXPECT_EQ(tom.capital(), 12000);
  EXPECT_EQ(tom.level(), 1);
  EXPECT_EQ(tom.age(), 9);
  EXPECT_EQ(tom.sex(), 'M');
  EXPECT_EQ(tom.chapter_two_score(), PlayerRecord::kUntouched);
  const std::vector<int> bytes = {result.byte(1), result.byte(2), result.byte(3), result.byte(4),
                                  result.byte(5), result.byte(6), result.byte(7), result.byte(16)};
  // Record number and capital take two bytes each, low byte first: 224 + 46 * 256 = 12000. Then
  // come level, age and sex, and byte 16 as the character '1'.
  EXPECT_EQ(bytes, (std::vector<int>{1, 0, 224, 46, 1, 9, 'M', '1'}));
}

TEST_F(SignInScenario, AgesThatAreNotAnAgeAreAskedAgain) {
  const auto result = Play(R"(
wait "Please type in your Name"
type "  Ann"
key Enter
wait "How old are you?"
type "0"
key Enter
type "-5"
key Enter
type "x"
key Enter
type ".9"
key Enter
wait "Are you a Boy or a Girl?"
type "w"
key Enter
wait "Girl"
)");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  const PlayerRecord ann = Record(1);
  EXPECT_EQ(ann.player_name(), "Ann       ");  // the leading blanks trimmed
  // The answers 0, -5 and x are refused and the question stays. The .9 is taken and rounds to 1,
  // so the next question appears only after the fourth answer.
  EXPECT_EQ(ann.age(), 1);
  EXPECT_EQ(ann.level(), 4);
  EXPECT_EQ(ann.capital(), 9000);
  // "w" counts as a girl, as "g" does in a later test.
  EXPECT_EQ(ann.sex(), 'F');
  EXPECT_EQ(result.byte(7), 'F');
}

TEST_F(SignInScenario, EscapeAtTheNameStopsTheGameAndWritesNothing) {
  const auto result = Play(R"(
wait "Please type in your Name"
type "Tom"
key Esc
)");
  // Escape comes before Enter, so the typed name is never looked up or stored.
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_TRUE(FileBytes().empty());
}

// Fills the later fields whatever the number of chapters done, with values that differ from each
// other. A test can then see which fields reached the block and which were held back because their
// chapter is not done.
PlayerRecord Returning(const char* name, int chapters, int capital) {
  PlayerRecord record = PlayerRecord::Fresh(name, 3, 11, 'F');
  record.set_chapters_done(chapters);
  record.set_capital(capital);
  record.set_chapter_two_variant(3);
  record.set_chapter_two_score(60);
  record.set_amount_one(5);
  record.set_amount_two(15);
  record.set_chapter_three_score(71);
  record.set_chapter_four_score(88);
  return record;
}

TEST_F(SignInScenario, AReturningPlayerCarriesOnWithTheResultsOfTheirRecord) {
  // Joanne comes first and holds "ANN" inside her name: Ann is still Ann.
  Store({Returning("JOANNE", 1, 100), Returning("ANN", 3, 9500)});
  const auto result = Play(R"(
wait "Please type in your Name"
type "ANN"
key Enter
wait "Hello, ANN, last time you played this"
expect "game, you had just completed Chapter 3,"
expect "with £9500 of your capital left."
expect "Do you want to carry on from where"
expect "you left off? > Y"
key Enter
)");
  // Three chapters done, so chapter four is next.
  EXPECT_EQ(result.byte(16), '4');
  // Carrying on puts 5 here whatever the chapters done. After a No the byte holds the chapters
  // done instead, as in the next test.
  EXPECT_EQ(result.byte(11), 5);
  EXPECT_EQ(result.byte(1), 2);
  EXPECT_EQ(result.byte(3) + 256 * result.byte(4), 9500);
  EXPECT_EQ(result.byte(6), 60);  // chapter two's score in place of the age
  EXPECT_EQ(result.byte(8), 3);
  EXPECT_EQ(result.byte(12), 5);
  EXPECT_EQ(result.byte(13), 15);
  EXPECT_EQ(result.byte(14), 71);
  EXPECT_EQ(result.byte(15), 0);  // chapter four not done: not copied
  // Both records are as they were stored: carrying on only reads the file.
  EXPECT_EQ(Record(1), Returning("JOANNE", 1, 100));
  EXPECT_EQ(Record(2), Returning("ANN", 3, 9500));
}

TEST_F(SignInScenario, AnsweringNoToCarryingOnGoesBackToTheSignIn) {
  Store({Returning("Zoe", 4, 7000)});
  const auto result = Play(R"(
wait "Please type in your Name"
type "zoe"
key Enter
wait "you left off? >"
type "n"
key Enter
wait "Please type in your Name"
)");
  // No leaves the dispatch at the sign-in, yet the block has already been filled from the record.
  // With four chapters done, that includes chapter four's score of 88.
  EXPECT_EQ(result.byte(16), '0');
  EXPECT_EQ(result.byte(11), 4);
  EXPECT_EQ(result.byte(15), 88);
}

TEST_F(SignInScenario, EscapeAtTheCarryOnQuestionLeavesByte16AsItWas) {
  Store({Returning("Zoe", 2, 7000)});
  const auto result = Play(R"(
wait "Please type in your Name"
type "Zoe"
key Enter
wait "you left off? >"
key Esc
wait "Please type in your Name"
)");
  EXPECT_EQ(result.byte(16), '0');
  // Escape differs from No here: not even the record number has been put in the block.
  EXPECT_EQ(result.byte(1), 0);  // no hand-off was made
  EXPECT_EQ(Record(1), Returning("Zoe", 2, 7000));
}

// The score is kept in hundredths of a percent, so 8224 is shown as 82.24%.
PlayerRecord Finished(int final_score) {
  PlayerRecord record = Returning("MAX", 5, 4000);
  record.set_final_score(final_score);
  return record;
}

TEST_F(SignInScenario, AFinishedPlayerSeesTheFinalScoreAndMayStopThere) {
  Store({Finished(8224)});
  const auto answered = Play(R"(
wait "Please type in your Name"
type "Max"
key Enter
wait "game, you got right through to the end"
expect "You solved the mystery of the Korindel"
expect "and found yourself a chest of Gold."
expect "Your final score was 82.24%"
expect "Do you want to start again? >  Y"
type "n"
key Enter
wait "Please type in your Name"
)");
  EXPECT_EQ(answered.byte(16), '0') << answered.out << answered.err;
  // Byte 9 marks a player who has finished the game, and it is set even though the answer was No.
  EXPECT_EQ(answered.byte(9), 1) << answered.out << answered.err;
  EXPECT_EQ(answered.byte(11), 5);
  EXPECT_EQ(Record(1), Finished(8224));
}

// Enter alone accepts the Y already offered. Max is stored second so that a restart written to
// record 1 or added at the end would show.
TEST_F(SignInScenario, AFinishedPlayerWhoStartsAgainKeepsTheRecordNumber) {
  Store({Returning("Bob", 1, 1), Finished(5000)});
  const auto result = Play(R"(
wait "Please type in your Name"
type "max"
key Enter
wait "Do you want to start again? >"
key Enter
wait "Right, starting again from scratch"
)");
  EXPECT_EQ(result.byte(16), '1');
  EXPECT_EQ(result.byte(1), 2);
  const PlayerRecord again = Record(2);
  // The name is rewritten as typed this time, replacing the stored capitals.
  EXPECT_EQ(again.player_name(), "max       ");
  EXPECT_EQ(again.chapters_done(), 0);
  EXPECT_EQ(again.level(), 3);
  // The capital of a fresh start at level 3, not the 4000 left over; level and age are carried
  // over from the old record.
  EXPECT_EQ(again.capital(), 10000);
  EXPECT_EQ(again.age(), 11);
  EXPECT_EQ(again.final_score(), PlayerRecord::kUntouched);
}

// Max has finished and says no to starting again; the sign-in comes back and
// the next child signs in in the same sitting. Only Max himself keeps the
// Champion flag and his later bytes; anyone else gets a block of their own.
TEST_F(SignInScenario, AfterAFinishedPlayerSaysNoTheNextChildGetsABlockOfTheirOwn) {
  struct Case {
    const char* who;
    const char* script;
    int record_number;
    int dispatch;
    int champion;
    int note;  // byte 11
  };
  // Ann is new after three stored players, hence record 4. Bob has one chapter done, so carrying
  // on sends him to '2', while his No leaves '0' and his chapter count of 1 in byte 11.
  const Case cases[] = {
      {"a new player",
       "type \"Ann\"\nkey Enter\nwait \"How old are you?\"\ntype \"8\"\n"
       "key Enter\nwait \"Boy or a Girl?\"\ntype \"g\"\nkey Enter\n",
       4, '1', 0, 0},
      {"a returning player", "type \"Bob\"\nkey Enter\nwait \"you left off? >\"\nkey Enter\n", 2,
       '2', 0, 5},
      {"a player who stops",
       "type \"Bob\"\nkey Enter\nwait \"you left off? >\"\ntype \"n\"\n"
       "key Enter\n",
       2, '0', 0, 1},
      {"a player with no chapter done", "type \"Kim\"\nkey Enter\n", 3, '1', 0, 0},
      {"Max starting again", "type \"Max\"\nkey Enter\nwait \"start again? >\"\nkey Enter\n", 1,
       '1', 1, 5},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.who);
    // Stored again for every case, because a case may add Ann or rewrite a record, and the
    // expected numbers count on exactly these three players.
    Store({Finished(8224), Returning("Bob", 1, 5000), PlayerRecord::Fresh("Kim", 2, 6, 'F')});
    // The shared opening ends at the second name prompt, where the script of the case takes over.
    const auto result = Play(std::string(R"(
wait "Please type in your Name"
type "Max"
key Enter
wait "Do you want to start again? >"
type "n"
key Enter
wait "Please type in your Name"
)") + test.script);
    EXPECT_EQ(result.byte(1), test.record_number);
    EXPECT_EQ(result.byte(16), test.dispatch);
    EXPECT_EQ(result.byte(9), test.champion);
    EXPECT_EQ(result.byte(11), test.note);
    // Record 1 is Max, who may keep his later bytes. For the others these must be 0, even for Bob:
    // his record holds a chapter two variant of 3, but he has not done that chapter, so a value
    // here could only be a leftover.
    if (test.record_number != 1) {
      for (const int k : {8, 12, 13, 14, 15}) EXPECT_EQ(result.byte(k), 0) << "byte " << k;
    }
  }
}

TEST_F(SignInScenario, AReturningPlayerWithNoChapterDoneStartsAfreshWithoutAQuestion) {
  Store({PlayerRecord::Fresh("Kim", 2, 6, 'F')});
  const auto result = Play(R"(
wait "Please type in your Name"
type "kim"
key Enter
)");
  EXPECT_EQ(result.byte(16), '1');
  // Kim's record is written afresh in place, with the name as typed and the full capital of level
  // 2.
  EXPECT_EQ(Record(1).player_name(), "kim       ");
  EXPECT_EQ(Record(1).capital(), 11000);
}

}  // namespace
}  // namespace korindel::launcher
