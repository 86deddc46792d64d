// Chapter four played as a child would: the flight out, squares of the
// chart, the helicopter's islands, the close-up and the journal's checks,
// the close, and what the chapter leaves in the hand-off block and the
// player's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "episode4/chapter_four.h"
#include "state/disk.h"
#include "state/player_file.h"
#include "tests/support/memory_disk.h"
#include "tests/support/scenario.h"
#include "tests/support/temporary_directory.h"

namespace korindel::episode4 {
namespace {

using state::PlayerRecord;

// The chapter's opening, from the first page to the chart's question.
constexpr std::string_view kFlyToTheChart = R"(
wait "Press <RETURN> to continue >"
expect "Here you are, on board Concorde"
expect "C H A P T E R   F O U R"
key Enter
wait "are seeking."
wait "Press <RETURN> to continue >"
key Enter
wait "start searching? >"
expect "A  B  C  D  E  F  G  H  I  J"
)";

std::string SearchWrongSquare(std::string_view square) {
  return "type \"" + std::string(square) + "\"\nkey Enter\nwait \"start searching? >\"\n";
}

// A square where the islands are, and the helicopter's first screen.
std::string SearchIslandSquare(std::string_view square) {
  return "type \"" + std::string(square) +
         "\"\nkey Enter\nwait \"That seems a good place\"\nwait \"Your Choice >\"\n"
         "expect \"<C> Carry on  <A> Abandon\"\n";
}

std::string CarryOn(int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += "type \"c\"\nkey Enter\nwait \"Your Choice >\"\n";
  return script;
}

// The close-up of one slot, turned and scaled by the keys, and declared.
std::string DeclareIsland(char slot, std::string_view keys) {
  std::string script = std::string("type \"") + slot + "\"\nkey Enter\nwait \"Hit <SPACEBAR>\"\n";
  for (const char k : keys) {
    script += k == 'L'   ? "key Left\n"
              : k == 'R' ? "key Right\n"
              : k == 'U' ? "key Up\n"
                         : "key Down\n";
  }
  return script + "key Space\nwait \"This island seems to be\"\n";
}

constexpr std::string_view kWrongIslandBackToChart = R"(
wait "This is the wrong island!"
expect "and it's cost you f200"
wait "Press <RETURN> to continue >"
key Esc
key Space
key Enter
wait "search next? >"
expect "Which area would you like to"
)";

// Screens of four islands until the journal's island is in slot 4, at
// level 1: the 60th island, on the 15th screen.
constexpr int kCarryOnsToJournalIslandAtLevelOne = 14;

// How many pixels of two "pixels" dumps (200 lines of 320 colour digits)
// differ on text rows 4 to 22, where the chapter writes no prompt.
int DifferingPixelsBelowTheTopRows(const std::string& one, const std::string& other) {
  if (one.size() != other.size() || one.size() < 200 * 321) return -1;
  int differing = 0;
  for (std::size_t y = 3 * 8; y < 22 * 8; ++y) {
    for (std::size_t x = 0; x < 320; ++x) differing += one[y * 321 + x] != other[y * 321 + x];
  }
  return differing;
}

class ChapterFourScenario : public ::testing::Test {
 protected:
  // A player at level 1 with £8000, whom chapter three sent on with a
  // helicopter rate of £300 and an air ticket of £800.
  ChapterFourScenario() {
    state::DirectoryDisk disk(directory.path());
    state::PlayerFile file(disk);
    PlayerRecord other = PlayerRecord::Fresh("ANN", 2, 10, 'F');
    file.Write(1, other);
    PlayerRecord tom = PlayerRecord::Fresh("TOM", 1, 9, 'M');
    tom.set_chapters_done(3);
    tom.set_capital(8000);
    tom.set_amount_one(3);
    tom.set_amount_two(8);
    tom.set_chapter_three_score(71);
    file.Write(2, tom);
    SetCapital(8000);
  }

  void SetCapital(int capital) {
    handoff = {2,
               0,
               static_cast<std::uint8_t>(capital % 256),
               static_cast<std::uint8_t>(capital / 256),
               1,
               9,
               'M',
               0,
               0,
               'C',
               3,
               3,
               8,
               71,
               0,
               '4'};
  }

  testing::ScenarioResult Play(std::string_view script, bool champion = false,
                               state::Disk* disk = nullptr) {
    driver::RunSettings settings;
    settings.speech = speech;
    settings.data_directory = directory.path();
    settings.output_directory = directory.path();
    settings.start_dispatch_code = '4';
    settings.champion = champion;
    settings.disk = disk;
    if (!champion) settings.start_handoff = handoff;
    driver::ProgramRegistry chapter_four_only;
    chapter_four_only.Add('4', [] { return std::make_unique<ChapterFour>(); });
    return testing::PlayScenario(chapter_four_only, script, settings);
  }

  PlayerRecord Record(int k) {
    state::DirectoryDisk disk(directory.path());
    return state::PlayerFile(disk).Read(k);
  }
  std::string Dumped(const char* name) {
    std::ifstream in(directory.path() / name);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testing::TemporaryDirectory directory;
  state::HandoffBlock::Bytes handoff{};
  // Where the screens read aloud go, when they are.
  std::function<void(std::string_view)> speech;
};

TEST_F(ChapterFourScenario, TheCloseUpSaysWhichIslandItIsAndWhereItsNorthHasTurned) {
  std::vector<std::string> said;
  speech = [&](std::string_view line) { said.emplace_back(line.substr(0, line.size() - 1)); };
  // Turned a quarter left three times, back right once, then enlarged.
  const std::string script = std::string(kFlyToTheChart) + SearchIslandSquare("F3") +
                             "type \"2\"\nkey Enter\nwait \"Hit <SPACEBAR>\"\nlisten\n" +
                             "key Left\nlisten\nkey Left\nlisten\nkey Left\nlisten\n" +
                             "key Right\nlisten\nkey Down\nlisten\nkey Esc\n";
  Play(script);
  std::vector<std::string> close_ups;
  std::copy_if(said.begin(), said.end(), std::back_inserter(close_ups),
               [](const std::string& line) { return line.starts_with("Island "); });
  // Where the compass's N is drawn as the island turns: above, to the
  // right, below, to the left of the compass's middle.
  EXPECT_EQ(close_ups, (std::vector<std::string>{
                           "Island 2 close up, north at the top.",
                           "Island 2 close up, north to the right.",
                           "Island 2 close up, north at the bottom.",
                           "Island 2 close up, north to the left.",
                           "Island 2 close up, north at the bottom.",
                           "Island 2 close up, north at the bottom.",
                       }));
}

TEST_F(ChapterFourScenario, TheJournalIslandFoundFacingNorthEndsTheChapterWithItsScore) {
  // 3 wrong squares (600), the helicopter (300), 14 new screens (280),
  // four turns and two scalings (60): £1240 in all.
  const std::string script =
      std::string(kFlyToTheChart) + SearchWrongSquare("AA") + SearchWrongSquare("11") +
      SearchWrongSquare("f5") + SearchIslandSquare("g4") +
      CarryOn(kCarryOnsToJournalIslandAtLevelOne) + DeclareIsland('4', "LLLLDU") + R"(
expect "about the right size"
expect "Everything else seems O.K!"
wait "You've found the island!"
wait "This stage has cost you f1240"
wait "You have f5960 left"
wait "Do you want to continue? >"
expect "On the island is a boat"
expect "which you can charter"
type "y"
key Enter
wait "Remember, the Log Book page"
expect "gave you the compass bearings"
expect "and distances that you need."
)";
  const auto result = Play(script);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(15), 88);
  EXPECT_EQ(result.byte(16), '5');
  // The capital is not handed on in the block.
  EXPECT_EQ(result.byte(3) + 256 * result.byte(4), 8000);
  const PlayerRecord tom = Record(2);
  EXPECT_EQ(tom.capital(), 5960);
  EXPECT_EQ(tom.chapters_done(), 4);
  EXPECT_EQ(tom.chapter_four_score(), 88);
  EXPECT_EQ(tom.chapter_three_score(), 71);
  EXPECT_EQ(tom.player_name(), "TOM       ");
  EXPECT_EQ(Record(1).chapters_done(), 0);  // the other player untouched
}

TEST_F(ChapterFourScenario, TheJournalIslandTurnedOrTooSmallIsTheWrongIslandAndCostsFourHundred) {
  // The journal's island turned half round, then seen at scale 4, then
  // at scale 8 facing north.
  const std::string script =
      std::string(kFlyToTheChart) + SearchIslandSquare("F3") +
      CarryOn(kCarryOnsToJournalIslandAtLevelOne) + DeclareIsland('4', "LL") + R"(
expect "about the right size"
expect "Lake and town are too close!"
)" + std::string(kWrongIslandBackToChart) +
      "type \"h3\"\nkey Enter\nwait \"Your Choice >\"\n" +
      CarryOn(kCarryOnsToJournalIslandAtLevelOne) + DeclareIsland('4', "U") + R"(
expect "The lake's a saltwater inlet!"
)" + std::string(kWrongIslandBackToChart) +
      "type \"G3\"\nkey Enter\nwait \"Your Choice >\"\n" +
      CarryOn(kCarryOnsToJournalIslandAtLevelOne) + DeclareIsland('4', "D") + R"(
expect "Everything else seems O.K!"
wait "You've found the island!"
wait "This stage has cost you f2580"
wait "You have f4620 left"
wait "Do you want to continue? >"
type "n"
key Enter
)";
  // Three helicopters (900), 42 screens (840), four steps (40) and two
  // wrong islands (800, with the way back to the chart).
  const auto result = Play(script);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(15), 75);
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(Record(2).capital(), 4620);
  EXPECT_EQ(Record(2).chapter_four_score(), 75);
  EXPECT_EQ(Record(2).chapters_done(), 4);
}

}  // namespace
}  // namespace korindel::episode4

namespace korindel::episode4 {
namespace {

constexpr std::array<std::string_view, 6> kWrongSquareAnswers = {
    "That can't be right!", "Not there, Nitwit!", "I don't think so",
    "Not there, Tom!",      "Try again, Tom.",    "I'm afraid not, Tom."};

// A wrong square, with the screen kept while its answer shows.
std::string SearchWrongSquareAndLook(std::string_view square, int k) {
  return "type \"" + std::string(square) + "\"\nkey Enter\nsleep 1.5\nscreen answer" +
         std::to_string(k) + ".txt\nwait \"start searching? >\"\n";
}

TEST_F(ChapterFourScenario, MoneyRunsOutAtTheSixthWrongSquareAndTheChapterStartsAgain) {
  SetCapital(1800);  // £1000 once the ticket is paid
  std::string script = std::string(kFlyToTheChart);
  script += "type \"A\"\nkey Enter\n";  // one character: a beep, nothing charged
  for (int k = 1; k <= 5; ++k) script += SearchWrongSquareAndLook("3F", k);
  script += R"(
type "J9"
key Enter
wait "Do you want to start again?"
type "y"
key Enter
wait "Here you are, on board Concorde"
end
)";
  const auto result = Play(script);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.report.programs_started, 2);
  EXPECT_EQ(result.byte(16), '4');
  EXPECT_EQ(result.byte(15), 0);
  EXPECT_EQ(result.byte(3) + 256 * result.byte(4), 1800);
  for (int k = 1; k <= 5; ++k) {
    const std::string screen = Dumped(("answer" + std::to_string(k) + ".txt").c_str());
    EXPECT_TRUE(std::any_of(
        kWrongSquareAnswers.begin(), kWrongSquareAnswers.end(),
        [&](std::string_view answer) { return screen.find(answer) != std::string::npos; }))
        << screen;
  }
  EXPECT_EQ(Record(2).chapters_done(), 3);
  EXPECT_EQ(Record(2).capital(), 8000);
}

TEST_F(ChapterFourScenario, NotStartingAgainStopsTheGame) {
  SetCapital(999);  // less than a wrong square left once the ticket is paid
  const auto result = Play(std::string(kFlyToTheChart) + R"(
type "c1"
key Enter
wait "Do you want to start again?"
type "n"
key Enter
)");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.report.programs_started, 1);
  EXPECT_EQ(result.byte(16), '9');
}

// "n" and Enter typed while "You have no money left!" shows do not answer
// the question that follows: the child sees it first.
TEST_F(ChapterFourScenario, KeysTypedAheadDoNotAnswerTheStartAgainQuestion) {
  SetCapital(999);
  const auto result = Play(std::string(kFlyToTheChart) + R"(
type "c1"
key Enter
wait "You have no money left!"
ahead "n" Enter
wait "Do you want to start again?"
sleep 2
expect "Do you want to start again?"
type "y"
key Enter
wait "Here you are, on board Concorde"
end
)");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.report.programs_started, 2);
  EXPECT_EQ(result.byte(16), '4');
}

TEST_F(ChapterFourScenario, EscapeAtTheStartAgainQuestionEndsItLikeEnter) {
  SetCapital(999);
  for (const auto& [typed, dispatch] : {std::pair{"", '9'}, std::pair{"Y", '4'}}) {
    const auto result = Play(std::string(kFlyToTheChart) + "type \"c1\"\nkey Enter\n" +
                             "wait \"Do you want to start again?\"\ntype \"" + typed +
                             "\"\nkey Esc\nsleep 1\nend\n");
    EXPECT_EQ(result.byte(16), dispatch) << "typed '" << typed << "'";
  }
}

TEST_F(ChapterFourScenario, EscapeAtTheSquareOrTheChoiceStopsTheGame) {
  for (const std::string& at : {std::string(""), SearchIslandSquare("H4")}) {
    const auto result = Play(std::string(kFlyToTheChart) + at + "key Esc\n");
    EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
    EXPECT_EQ(result.byte(16), '9');
    EXPECT_EQ(Record(2).chapters_done(), 3);
  }
}

TEST_F(ChapterFourScenario, MoneyRunsOutWhenTheStageCostIsTakenAtTheEnd) {
  SetCapital(1800);
  // 2 wrong squares (400), the helicopter (300), 14 screens (280) and three
  // steps (30): £1010 of the £1000 left.
  const std::string script = std::string(kFlyToTheChart) + SearchWrongSquare("A1") +
                             SearchWrongSquare("B2") + SearchIslandSquare("F4") +
                             CarryOn(kCarryOnsToJournalIslandAtLevelOne) +
                             DeclareIsland('4', "LRD") + R"(
pixels island
expect "Everything else seems O.K!"
wait "You've found the island!"
wait "This stage has cost you f1010"
wait "You have no money left!"
sleep 1.9
expect "This stage has cost you f1010"
expect "You have no money left!"
wait "Do you want to start again?"
pixels question
type "n"
key Enter
)";
  const auto result = Play(script);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(result.byte(15), 0);  // no score handed on
  EXPECT_EQ(Record(2).chapters_done(), 3);
  EXPECT_EQ(Record(2).chapter_four_score(), PlayerRecord::kUntouched);
  // The question stands on the island found.
  EXPECT_EQ(DifferingPixelsBelowTheTopRows(Dumped("island"), Dumped("question")), 0);
}

TEST_F(ChapterFourScenario, AbandonAndResumeCostAndLeadBackToTheChartOrNewIslands) {
  // The helicopter twice (600), Abandon (200), a close-up left with R (20)
  // and 12 screens more (240) before the journal's island: the 60th
  // island, counted over both helicopters. An empty choice and keys the
  // close-up does not know cost nothing.
  const std::string script = std::string(kFlyToTheChart) + SearchIslandSquare("G3") + R"(
key Enter
wait "Your Choice >"
type "a"
key Enter
wait "search next? >"
expect "Which area would you like to"
type "G4"
key Enter
wait "Your Choice >"
type "2"
key Enter
wait "Press <R> to Resume Search"
key Esc
type "x1"
key Enter
key r
wait "Your Choice >"
)" + CarryOn(12) + DeclareIsland('4', "") +
                             R"(
wait "This stage has cost you f1060"
wait "Do you want to continue? >"
type "n"
key Enter
)";
  const auto result = Play(script);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(15), 90);
  EXPECT_EQ(Record(2).capital(), 7200 - 1060);
}

TEST_F(ChapterFourScenario, ChampionsPlayAtLevelFiveAndLeaveNoPlayerFile) {
  std::filesystem::remove(directory.path() / state::PlayerFile::kFileName);
  // The 300th island: slot 4 of the 75th screen. The helicopter (300) and
  // 74 new screens (1480), of the £7200 after the ticket; Up twice more
  // than scale 2 allows and Down once more than 8 make eight steps (80),
  // the last of each changing nothing.
  const std::string script = std::string(kFlyToTheChart) + SearchIslandSquare("h4") + CarryOn(74) +
                             DeclareIsland('4', "UUUUDDDDD") + R"(
expect "Everything else seems O.K!"
wait "This stage has cost you f1870"
wait "You have f5330 left"
wait "Do you want to continue? >"
type "n"
key Enter
)";
  const auto result = Play(script, true);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(15), 82);
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_FALSE(std::filesystem::exists(directory.path() / state::PlayerFile::kFileName));
}

TEST_F(ChapterFourScenario, ADriveNotReadyAtTheSaveIsPutRightAndTheRecordWritten) {
  testing::MemoryDisk disk;
  {
    state::DirectoryDisk directory_disk(directory.path());
    state::PlayerFile from(directory_disk);
    state::PlayerFile to(disk);
    to.Write(1, from.Read(1));
    to.Write(2, from.Read(2));
  }
  disk.Fail(testing::DiskOperation::kWrite, state::dos_error::kDiskNotReady);
  const std::string script = std::string(kFlyToTheChart) + SearchIslandSquare("G4") +
                             CarryOn(kCarryOnsToJournalIslandAtLevelOne) + DeclareIsland('4', "") +
                             R"(
wait "Do you want to continue? >"
type "Y"
key Enter
wait "DISK DRIVE NOT READY"
wait "Please correct this error if possible"
key Space
)";
  const auto result = Play(script, false, &disk);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '5');
  EXPECT_EQ(result.byte(15), 95);
  const PlayerRecord tom = state::PlayerFile(disk).Read(2);
  EXPECT_EQ(tom.capital(), 7200 - 580);
  EXPECT_EQ(tom.chapters_done(), 4);
  EXPECT_EQ(tom.chapter_four_score(), 95);
}

// A pixel of a "pixels" dump: 200 lines of 320 colour digits.
int PixelOf(const std::string& dump, int x, int y) {
  return dump.at(static_cast<std::size_t>(y) * 321 + static_cast<std::size_t>(x)) - '0';
}

TEST_F(ChapterFourScenario, TheFlightsAreDrawnFromLondonToNewYorkAndOnToKingston) {
  // Each flight starts once its tune has found room in the music queue:
  // the pictures are taken 4 s into the first and 9 s into the second.
  // ESC at the Return prompt is ignored like any key but Enter.
  const auto result = Play(R"(
wait "Press <RETURN> to continue >"
key Esc
key Enter
sleep 4
pixels first_flight.txt
wait "are seeking."
wait "Press <RETURN> to continue >"
key Enter
sleep 9
pixels second_flight.txt
wait "start searching? >"
key Esc
)");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');  // the ESC at the chart's question
  const std::string first = Dumped("first_flight.txt");
  const std::string second = Dumped("second_flight.txt");
  ASSERT_EQ(first.size(), 200u * 321u);
  ASSERT_EQ(second.size(), 200u * 321u);
  // Westward from London on the line of latitude.
  EXPECT_EQ(PixelOf(first, 143, 59), 3);
  EXPECT_EQ(PixelOf(first, 130, 59), 3);
  // The map kept before the first flight comes back without it; the
  // second flight goes south from New York.
  for (int x = 84; x <= 143; ++x) EXPECT_NE(PixelOf(second, x, 59), 3) << x;
  EXPECT_EQ(PixelOf(second, 82, 59), 3);
  EXPECT_EQ(PixelOf(second, 82, 65), 3);
  EXPECT_NE(PixelOf(second, 82, 85), 3);
}

// The money runs out before any helicopter: the message stays two seconds
// at least, and the question then stands on the clean chart (buffer A
// still holds the opening's text screen, which must not be drawn as
// pixels).
TEST_F(ChapterFourScenario, NoMoneyLeftStaysTwoSecondsAndTheQuestionStandsOnTheChart) {
  SetCapital(999);
  const auto result = Play(std::string(kFlyToTheChart) + R"(
pixels chart
type "c1"
key Enter
wait "You have no money left!"
sleep 1.9
expect "You have no money left!"
wait "Do you want to start again?"
pixels question
type "n"
key Enter
)");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(DifferingPixelsBelowTheTopRows(Dumped("chart"), Dumped("question")), 0);
}

// Handed nothing (a debt after London travels as £0), the child flies on
// credit: six wrong squares do not run the money out, and the island
// found leaves the debt for the record.
TEST_F(ChapterFourScenario, NothingLeftAfterTheFareSearchesOnCreditToTheIsland) {
  for (const int handed : {0, 800}) {
    SCOPED_TRACE(handed);
    SetCapital(handed);
    std::string script = std::string(kFlyToTheChart);
    for (const char* square : {"A1", "B2", "C3", "D4", "E5", "J9"}) {
      script += SearchWrongSquare(square);
    }
    // Six squares (1200), the helicopter (300) and 14 screens (280).
    script += SearchIslandSquare("G4") + CarryOn(kCarryOnsToJournalIslandAtLevelOne) +
              DeclareIsland('4', "") + R"(
wait "You've found the island!"
wait "This stage has cost you f1780"
wait "Do you want to continue? >"
type "y"
key Enter
wait "Remember, the Log Book page"
)";
    const auto result = Play(script);
    EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
    EXPECT_EQ(result.byte(16), '5');
    EXPECT_EQ(result.byte(15), 83);
    EXPECT_EQ(Record(2).capital(), handed - 800 - 1780);
    EXPECT_EQ(Record(2).chapters_done(), 4);
  }
}

}  // namespace
}  // namespace korindel::episode4
