// The menu line that moves on by itself: how long each place stays, the
// keys that move it on, the exit box, the keys the dialogs and the RETURN
// prompt ignore, and the cash running out.
#include <gtest/gtest.h>

#include "tests/episode3/london_scenario.h"

namespace korindel::episode3::testing {
namespace {

using state::PlayerRecord;

// The two times are text because they are pasted into the script as they stand. Together they
// enclose the step: the place must still be shown after the first and have given way before both
// have passed.
struct MenuPace {
  const char* name;
  int level;
  const char* still_there_after;  // seconds
  const char* gone_within;        // seconds more
};

// LondonScenario already is a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MenuStep : public LondonScenario, public ::testing::WithParamInterface<MenuPace> {};

TEST_P(MenuStep, EachPlaceStaysItsStepAndTheNextFollows) {
  const MenuPace& c = GetParam();
  Store({PlayerRecord::Fresh("TOM", c.level, 9, 'M')});
  // From place 6 the script lets the line run to 36, the last, and gives it one second to come
  // round to place 1, enough for a single step at either level.
  const auto result = Play(ReadBriefing() + "wait \"5. Whitehall\"\nsleep " + c.still_there_after +
                               "\nexpect \"5. Whitehall\"\nwait \"6. Sotheby's\" " + c.gone_within +
                               "\nwait \"36. Lambeth Palace\"\nwait \"1. Somerset House\" 1\nend\n",
                           PlayerSettings(1, 12000, c.level));
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
}

// At level 1 the change must fall between 0.8 and 1.0 seconds, around a step of 0.9; at level 5
// between 0.45 and 0.60, around 0.5.
INSTANTIATE_TEST_SUITE_P(London, MenuStep,
                         ::testing::Values(MenuPace{"LevelOneNineTenths", 1, "0.8", "0.2"},
                                           MenuPace{"LevelFiveHalfASecond", 5, "0.45", "0.15"}),
                         [](const ::testing::TestParamInfo<MenuPace>& param_info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return std::string(param_info.param.name);
                         });

TEST_F(LondonScenario, AChampionsMenuMovesEveryHalfSecondAndAnyOtherKeyMovesItAtOnce) {
  // The limit of 0.06 seconds after each key is far below the half-second step, so the line cannot
  // have moved by itself. Enter is just another key here; Space is the one that chooses a place.
  const auto result = Play(ReadBriefing() +
                           "wait \"9. The Meteorological Office\"\nsleep 0.45\n"
                           "expect \"9. The Meteorological Office\"\n"
                           "wait \"10. The Planetarium\" 0.15\n"
                           "type \"x\"\nwait \"11. The Admiralty\" 0.06\n"
                           "key enter\nwait \"12. The Old Bailey\" 0.06\nend\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
}

TEST_F(LondonScenario, TheExitBoxTakesOnlyYesOrNo) {
  // A letter, a digit, Space and a function key leave the box standing for a second. Small n goes
  // back to the moving menu, and capital Y ends the game, so the script needs no end line.
  const auto result = Play(ReadBriefing() +
                           "wait \"4. Coutts & Co.\"\nkey esc\n"
                           "wait \"Exit program, are you sure? (Y/N)\"\n"
                           "type \"x1 \"\nkey F1\nsleep 1\n"
                           "expect \"Exit program, are you sure? (Y/N)\"\n"
                           "type \"n\"\nwait \"8. Kew Gardens\"\n"
                           "key esc\nwait \"Exit program, are you sure? (Y/N)\"\ntype \"Y\"\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  // Stopping the game leaves '9' here, where a run cut off by the script's end still has the
  // chapter's '3'.
  EXPECT_EQ(result.byte(16), '9');
}

// Enter alone ends a visit: letters, Space, ESC and function keys do not.
TEST_F(LondonScenario, TheReturnPromptWaitsForEnterAlone) {
  // The cost text is looked for after the ignored keys, which shows that the page has not changed.
  // Enter then brings back the menu with £20 for the visit and £15 for half a day's living taken
  // off: 8000 - 20 - 15 = 7965.
  const auto result = Play(ReadBriefing() + Visit("1. Somerset House") +
                           "wait \"Press <RETURN> to continue\"\n"
                           "type \"xy \"\nkey esc\nkey F1\nkey up\nsleep 2\n"
                           "wait \"Your trip here has cost £20\"\n"
                           "expect \"Press <RETURN> to continue\"\n"
                           "key enter\nwait \"Cash Remaining : £7,965\"\n"
                           "wait \"3. Lloyds\"\nend\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '3');
}

// Digits, Enter and function keys are not sizes; ESC in a dialog stops the
// game and buys nothing. The ticket was written the moment it was bought.
TEST_F(LondonScenario, TheDialogsTakeOnlyTheirLettersAndEscapeBuysNothing) {
  Store({PlayerRecord::Fresh("TOM", 5, 9, 'M')});
  // The handoff array counts from 0 and result.byte from 1, so the 7 and 9 set below are bytes 12
  // and 13 in the checks.
  driver::RunSettings settings = PlayerSettings(1, 8000, 5);
  (*settings.start_handoff)[11] = 7;  // what an earlier run left
  (*settings.start_handoff)[12] = 9;
  const auto before = FileBytes();
  // The return ticket costs £1500; with £75 for visits and living, 8000 - 1500 - 75 = 6425. ESC in
  // the helicopter dialog then ends the run.
  const auto result =
      Play(ReadBriefing() + VisitAndContinue("3. Lloyds") +
               VisitAndContinue("29. The British Museum") + Visit("21. London Airport") +
               "wait \"Which size would you like? >\"\n"
               "type \"1\"\nkey F1\nkey enter\ntype \"x\"\nsleep 1\n"
               "expect \"Single Tickets..........£800.00\"\n"
               "type \"r\"\nwait \"Cash Remaining : £6,425\"\n" +
               Visit("22. Helicopter Services Ltd.") +
               "wait \"Which size would you like? >\"\n"
               "type \"9\"\nkey F2\nkey down\nkey esc\n",
           settings);
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  // The ticket replaced the 9 with its price in hundreds, while byte 12 keeps its old 7 because no
  // helicopter was hired.
  EXPECT_EQ(result.byte(13), 15);
  EXPECT_EQ(result.byte(12), 7);
  // The capital is still the starting one in spite of the ticket, and the player file is
  // untouched: neither follows the spending when the game is stopped midway.
  EXPECT_EQ(result.byte(3) + 256 * result.byte(4), 8000);
  EXPECT_EQ(FileBytes(), before);
}

// £101: two days at Greenwich leave exactly £1, and the player goes on;
// a coffee in Trafalgar Square leaves £-19, and the money has run out.
class OutOfMoney : public LondonScenario {
 protected:
  // Runs before each test's body, so a copy of the file taken there already holds Tom's record.
  OutOfMoney() { Store({PlayerRecord::Fresh("TOM", 5, 9, 'M')}); }
  // Greenwich takes £20 and a day's £30 each time, Trafalgar Square £5 and £15: 101 - 50 - 50 - 20
  // = -19. The £45 in the message leaves out the living costs. The blank after "£1" keeps the wait
  // from matching the opening "£101".
  korindel::testing::ScenarioResult SpendItAll(const std::string& answer) {
    return Play(ReadBriefing() + VisitAndContinue("7. Greenwich Observatory") +
                    VisitAndContinue("7. Greenwich Observatory") +
                    "wait \"Cash Remaining : £1 \"\n" + VisitAndContinue("32. Trafalgar Square") +
                    "wait \"with the same money as before? >\"\n"
                    "expect \"You have spent £45 on your\"\n"
                    "expect \"investigations, this has used up all of\"\n"
                    "expect \"your Working Capital!\"\n"
                    "expect \"When you started this stage you had £101\"\n"
                    "expect \"Do you want to start the chapter again,\"\n" +
                    answer,
                PlayerSettings(1, 101, 5));
  }
};

TEST_F(OutOfMoney, YesStartsTheChapterAgainWithTheSameMoney) {
  const auto before = FileBytes();
  const auto result = SpendItAll("type \"y\"\nwait \"A Capital Adventure.\"\n" + ReadBriefing() +
                                 "wait \"Cash Remaining : £101\"\nend\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  // The chapter is started a second time through its own code '3', with the capital bytes still at
  // £101, so the new run begins with the full sum.
  EXPECT_EQ(result.report.programs_started, 2);
  EXPECT_EQ(result.byte(16), '3');
  EXPECT_EQ(result.byte(3) + 256 * result.byte(4), 101);
  EXPECT_EQ(FileBytes(), before);
}

// £100: the same two days leave nothing, and that is the end of the money.
TEST_F(OutOfMoney, NoCashAtAllEndsTheChapterAtTheNextStep) {
  // The question comes without a third visit, so a balance of exactly zero already counts as
  // spent, while the £1 of the other tests does not.
  const auto result = Play(ReadBriefing() + VisitAndContinue("7. Greenwich Observatory") +
                               VisitAndContinue("7. Greenwich Observatory") +
                               "wait \"with the same money as before? >\"\n"
                               "expect \"You have spent £40 on your\"\n"
                               "expect \"When you started this stage you had £100\"\n"
                               "type \"n\"\n",
                           PlayerSettings(1, 100, 5));
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
}

TEST_F(OutOfMoney, AnyOtherKeyStopsTheGame) {
  const auto before = FileBytes();
  // ESC stands for the other keys here, and ends with the same '9' as a plain no.
  const auto result = SpendItAll("key esc\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(16), '9');
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace korindel::episode3::testing
