// Chapter two played as a child would: read the opening, agree to go on,
// look at the shuffled board and swap tiles until it is whole, twice, and
// what the chapter leaves in the hand-off block and the player's record.
#include "tests/episode2/chapter_two_scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "episode2/chapter_texts.h"
#include "episode2/letter_from_the_past.h"

namespace korindel::episode2::testing {
namespace {

using korindel::testing::ScenarioResult;

std::string Wait(std::string_view text) {
  return "wait \"" + std::string(text) + "\"\n";
}

std::string CarryOn(std::string_view answer) {
  return Wait("Do you want to carry on? >") + "type \"" + std::string(answer) + "\"\nkey enter\n";
}

// The journal's lines of the variant the chapter chose.
std::string WaitForJournal(int variant) {
  std::string script = Wait(texts::kJournalTitle);
  for (const std::string_view line :
       texts::kJournalVariants[static_cast<std::size_t>(variant - 1)]) {
    script += Wait(line);
  }
  return script + Wait(texts::kJournalEnd);
}

int Capital(const ScenarioResult& result) {
  return result.byte(3) + 256 * result.byte(4);
}

TEST_F(ChapterTwoScenario, AChampionPiecesTogetherTheJournalAndTheMapWithoutHelp) {
  const driver::RunSettings settings = BaseSettings();
  const std::string to_journal = R"(
wait "Beware Ruby!"
wait "Many Fires!"
wait "Hidden from Crew!"
wait "C H A P T E R   T W O"
wait "A Letter from the Past"
wait "pieces will guide you to the Ruby."
wait "You have £8,000  in cash, courtesy"
wait "is available, at £10 a time."
)" + Consent();
  const std::vector<Move> journal = SolutionAfter(to_journal, settings, 1);
  const std::string to_map = to_journal + Typed(journal) + R"(
wait "CONGRATULATIONS!"
wait "You didn't need any"
wait "help, Champion!"
wait "so this attempt has"
wait "cost you nothing."
wait "at all!"
)" + OnToTheMap();
  const std::vector<Move> map = SolutionAfter(to_map, settings, 2);
  const ScenarioResult result = Play(to_map + Typed(map) + R"(
wait "Well Done, Champion!"
wait "You didn't need to"
wait "examine the map"
wait "Total cost, so far"
wait "£0."
wait "Indies"
)" + CarryOn("y"));

  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  const int moves = static_cast<int>(journal.size() + map.size());
  EXPECT_EQ(result.byte(16), '3');
  EXPECT_EQ(result.byte(6), MovesScore(moves));
  EXPECT_EQ(Capital(result), 8000);
  EXPECT_GE(result.byte(8), 1);
  EXPECT_LE(result.byte(8), 3);
  EXPECT_FALSE(PlayerFileExists());
}

// A player at level 1: twenty swaps a puzzle, so both can be solved in 40
// moves; self swaps make up the rest.
class LevelOnePlayer : public ChapterTwoScenario {
 protected:
  void SetUp() override {
    Store({state::PlayerRecord::Fresh("TOM", 3, 8, 'M'),
           state::PlayerRecord::Fresh("ANNA", 1, 10, 'F')});
    settings_ = PlayerSettings(2, 12000, 1);
  }
  driver::RunSettings settings_;
};

TEST_F(LevelOnePlayer, FortyMovesWithTwoHelpsOnTheJournalAndOneOnTheMapScoreSixty) {
  const std::string to_journal = Consent() + Wait("< To") + Entry("h") + Entry("h");
  const BoardSeen journal_board = BoardAfter(to_journal, settings_);
  const int variant = journal_board.result.byte(8);
  const std::vector<Move> journal = SolvingMoves(journal_board.board, 1);
  const std::string to_map =
      to_journal + Typed(journal) + Wait("You asked for Help") + Wait("2 times, Anna") +
      Wait("So this has cost you") + Wait("£20 so far.") + Wait("Text again >") +
      "type \"y\"\nkey enter\n" + WaitForJournal(variant) + Wait("Press <RETURN> to continue >") +
      "key enter\n" + Wait("Captain Pettigrews Map") + Wait("£20 a time.") + "key enter\n" +
      Wait("< To") + Entry("h");
  const std::vector<Move> map = SolutionAfter(to_map, settings_, 2);
  const int self_swaps = 40 - static_cast<int>(journal.size() + map.size());
  ASSERT_GE(self_swaps, 0);
  const ScenarioResult result =
      Play(to_map + StandStill(self_swaps) + Typed(map) + Wait("Well Done, Anna!") +
               Wait("You examined the Map") + Wait("only once.") + Wait("£40.") + CarryOn("y"),
           settings_);

  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '3');
  EXPECT_EQ(result.byte(6), 60);
  EXPECT_EQ(Capital(result), 11960);
  EXPECT_EQ(result.byte(8), variant);
  const state::PlayerRecord anna = Record(2);
  EXPECT_EQ(anna.capital(), 11960);
  EXPECT_EQ(anna.chapters_done(), 2);
  EXPECT_EQ(anna.chapter_two_score(), 60);
  EXPECT_EQ(anna.chapter_two_variant(), variant);
  EXPECT_EQ(Record(1).bytes(), state::PlayerRecord::Fresh("TOM", 3, 8, 'M').bytes());
}

// Help and a bad reference at the To prompt count as moves, at the From
// prompt they do not; a tile swapped with itself counts.
TEST_F(LevelOnePlayer, FiftyTwoMovesScoreFortyNineAndNoStillSavesTheResults) {
  const std::string to_journal = Consent() + Wait("< To") + Entry("H3") + Entry("A7") +
                                 Entry("1A") + Entry("a3") + Entry("h") + Entry("A7") + Entry("a3");
  const std::vector<Move> journal = SolutionAfter(to_journal, settings_, 1);
  const std::string to_map =
      to_journal + Typed(journal) + Wait("just once, Anna") + Wait("£10 so far.") + OnToTheMap();
  const std::vector<Move> map = SolutionAfter(to_map, settings_, 2);
  const int self_swaps = 52 - 3 - static_cast<int>(journal.size() + map.size());
  ASSERT_GE(self_swaps, 0);
  const ScenarioResult result = Play(to_map + StandStill(self_swaps) + Typed(map) +
                                         Wait("You didn't need to") + Wait("£10.") + CarryOn("n"),
                                     settings_);

  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(result.byte(6), 49);
  EXPECT_EQ(Capital(result), 11990);
  const state::PlayerRecord anna = Record(2);
  EXPECT_EQ(anna.capital(), 11990);
  EXPECT_EQ(anna.chapters_done(), 2);
  EXPECT_EQ(anna.chapter_two_score(), 49);
}

// The screen as a dump left it, row by row from 0, one character a cell:
// whatever is not plain text (a block of graphics) reads as '#'.
std::vector<std::string> ScreenRows(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    std::string row;
    for (const char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80)
        row += c;
      else if (byte >= 0xC0)
        row += '#';  // the first byte of a longer character
    }
    rows.push_back(row);
  }
  return rows;
}

// A bad From reference clears the whole prompt; a bad To reference only
// the To field, and the From tile stays chosen.
TEST_F(ChapterTwoScenario, BadReferencesBlankTheFieldsTheyWereTypedIn) {
  const std::string kAfterTheBeep = "sleep 0.5\n";
  const ScenarioResult result =
      Play(Consent() + Wait("< To") + "screen prompt.txt\n" + Entry("H3") + kAfterTheBeep +
           "screen bad_from.txt\n" + Entry("A1") + Entry("A7") + kAfterTheBeep +
           "screen bad_to.txt\nend\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  const auto prompt = ScreenRows(directory.path() / "prompt.txt");
  ASSERT_EQ(prompt.size(), 25u);
  EXPECT_EQ(prompt[1].substr(10, 20), " Press <H> for Help ");
  EXPECT_EQ(prompt[22].substr(9, 8), " From > ");
  EXPECT_EQ(prompt[22].substr(26, 5), "< To ");
  const auto bad_from = ScreenRows(directory.path() / "bad_from.txt");
  ASSERT_EQ(bad_from.size(), 25u);
  EXPECT_EQ(bad_from[22].substr(18, 8), "        ") << "the From field is blank again";
  const auto bad_to = ScreenRows(directory.path() / "bad_to.txt");
  ASSERT_EQ(bad_to.size(), 25u);
  EXPECT_EQ(bad_to[22].substr(17, 2), "A1");
  EXPECT_EQ(bad_to[22].substr(24, 2), "  ") << "the To field is blank again";
}

TEST_F(ChapterTwoScenario, AChampionWhoTakesAHundredAndFiftyMovesScoresNothing) {
  const driver::RunSettings settings = BaseSettings();
  const std::string to_journal = Consent() + Wait("< To") + Entry("A1") + Entry("h") + Entry("A1");
  const std::vector<Move> journal = SolutionAfter(to_journal, settings, 1);
  // ESC at the question whether to see the text again is only an answer.
  const std::string to_map = to_journal + Typed(journal) + Wait("just once, Champion") +
                             Wait("Text again >") + "key esc\n" + Wait("Captain Pettigrews Map") +
                             "key enter\n" + Wait("< To") + Entry("h") + Entry("H") + Entry("h");
  const std::vector<Move> map = SolutionAfter(to_map, settings, 2);
  const int self_swaps = 150 - 2 - static_cast<int>(journal.size() + map.size());
  ASSERT_GE(self_swaps, 0);
  const ScenarioResult result =
      Play(to_map + StandStill(self_swaps) + Typed(map) + Wait("You examined the Map") +
           Wait(" 3 times.") + Wait("£70.") + CarryOn("Y"));

  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '3');
  EXPECT_EQ(result.byte(6), 0);
  EXPECT_EQ(Capital(result), 7930);
  EXPECT_FALSE(PlayerFileExists());
}

// Only the markers' colours count: with the rows 3 and 5 of one column in
// each other's place and every other tile at home, the journal is solved.
TEST_F(LevelOnePlayer, TheJournalIsSolvedWithTwoLookAlikeTilesInEachOthersPlace) {
  const std::string with_help = Consent() + Wait("< To") + Entry("h");
  const ShownBoard solution = BoardAt(with_help + Wait(texts::kJournalTitle), settings_).board;
  const ShownBoard shuffled = BoardAfter(with_help, settings_).board;
  std::vector<std::size_t> target = TilesOfHomes(shuffled, solution, 1);
  int column = 1;
  while (column <= kBoardColumns &&
         solution.tiles[PlaceOf({column, 3})] == solution.tiles[PlaceOf({column, 5})]) {
    ++column;
  }
  ASSERT_LE(column, kBoardColumns) << "every column's rows 3 and 5 look the same";
  const std::size_t row_three = PlaceOf({column, 3});
  const std::size_t row_five = PlaceOf({column, 5});
  std::swap(target[row_three], target[row_five]);
  const std::vector<Move> moves = MovesTowards(shuffled, target, 1, {row_three, row_five});

  std::vector<std::size_t> tile_at_place(ShownBoard::kTiles);
  for (std::size_t p = 0; p < tile_at_place.size(); ++p) tile_at_place[p] = p;
  for (const Move& move : moves)
    std::swap(tile_at_place[PlaceOf(move.first)], tile_at_place[PlaceOf(move.second)]);
  ASSERT_EQ(tile_at_place[row_three], target[row_three]);
  ASSERT_NE(solution.tiles[row_three], solution.tiles[row_five]);

  const ScenarioResult result =
      Play(with_help + Typed(moves) + Wait("CONGRATULATIONS!") + Wait("Text again >") + "end\n",
           settings_);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
}

// Help is never refused: a player with £15 who asks twice ends with a
// capital below nothing, which the record keeps and the hand-off cannot.
TEST_F(LevelOnePlayer, HelpBeyondTheCapitalLeavesTheRecordBelowNothingAndHandsOnNoMoney) {
  settings_ = PlayerSettings(2, 15, 1);
  const std::string to_journal = Wait("You have £15     in cash, courtesy") + Consent() +
                                 Wait("< To") + Entry("h") + Entry("h");
  const std::vector<Move> journal = SolutionAfter(to_journal, settings_, 1);
  const std::string to_map = to_journal + Typed(journal) + Wait("£20 so far.") + OnToTheMap();
  const std::vector<Move> map = SolutionAfter(to_map, settings_, 2);
  const ScenarioResult result = Play(to_map + Typed(map) + Wait("£20.") + CarryOn("y"), settings_);

  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '3');
  EXPECT_EQ(result.byte(3), 0);
  EXPECT_EQ(result.byte(4), 0);
  EXPECT_EQ(Record(2).capital(), -5);
}

// The solution shows for a moment after the help tune has found room in the
// music queue: 0.9 s at level 1, 0.5 s at level 5.
TEST_F(LevelOnePlayer, HelpShowsTheSolutionLongerAtLowerLevels) {
  struct Look {
    int level;
    double after_s;
    bool solution_shown;
  };
  const Look looks[] = {{1, 1.15, true}, {5, 1.15, false}, {5, 0.75, true}, {1, 1.55, false}};
  for (const Look& look : looks) {
    SCOPED_TRACE(::testing::Message() << "level " << look.level << " after " << look.after_s);
    const ShownBoard board =
        BoardAt(Consent() + Wait("< To") + Entry("h") + Wait(texts::kJournalTitle) + "sleep " +
                    std::to_string(look.after_s) + "\n",
                PlayerSettings(2, 12000, look.level))
            .board;
    int marker_pixels = 0;
    for (const auto& tile : board.tiles)
      marker_pixels += static_cast<int>(std::ranges::count(tile, 1));
    EXPECT_EQ(marker_pixels, look.solution_shown ? 0 : ShownBoard::kTiles);
  }
}

// Every way out before the end: the game stops, and the record is as it was.
struct WayOut {
  const char* name;
  std::string script;
  bool accounts_written = false;  // the new capital and score were handed on
};

TEST_F(LevelOnePlayer, EveryWayOutBeforeTheEndStopsTheGameAndKeepsTheRecord) {
  const std::string to_journal = Consent() + Wait("< To");
  const std::vector<Move> journal = SolutionAfter(to_journal, settings_, 1);
  const std::string to_map = to_journal + Typed(journal) + Wait("Text again >") +
                             "type \"n\"\nkey enter\n" + Wait("Captain Pettigrews Map");
  const std::string map_intro_read = to_map + "key enter\n" + Wait("< To");
  const std::vector<Move> map = SolutionAfter(map_intro_read, settings_, 2);
  const std::vector<WayOut> ways_out = {
      {"no at the consent box", Wait("Are you willing to carry on") + "type \"n\"\n"},
      {"ESC at From", to_journal + "key esc\n"},
      {"ESC at To", to_journal + "type \"B2\"\nkey enter\nkey esc\n"},
      {"ESC after a help", to_journal + Entry("h") + "type \"B\"\nkey esc\n"},
      {"ESC at the map's introduction", to_map + "key esc\n"},
      {"ESC on the map", map_intro_read + "key esc\n"},
      {"ESC at the final question",
       map_intro_read + Typed(map) + Wait("Do you want to carry on? >") + "key esc\n", true},
  };
  const state::PlayerRecord::Bytes anna = Record(2).bytes();
  for (const WayOut& way_out : ways_out) {
    SCOPED_TRACE(way_out.name);
    const ScenarioResult result = Play(way_out.script, settings_);
    EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
    EXPECT_EQ(result.byte(16), '9');
    EXPECT_EQ(Record(2).bytes(), anna);
    EXPECT_EQ(Capital(result), 12000);
    EXPECT_EQ(result.byte(6), way_out.accounts_written
                                  ? MovesScore(static_cast<int>(journal.size() + map.size()))
                                  : 10);
  }
}

}  // namespace
}  // namespace korindel::episode2::testing
