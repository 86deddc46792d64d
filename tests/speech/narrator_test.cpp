/*
 * Shows a Narrator one screen after another and checks the lines it hands to the voice. KeyWanted
 * compares the screen with what was seen before and queues what is new, Pump hands over the next
 * line once the voice is free, and KeyPressed stops the voice and empties the queue. Repeat,
 * Describe and Waiting are further ways in: the whole screen again, a text from outside it, and a
 * screen that has stood still for a while. FakeVoice logs its calls in order, so a test can read
 * off what was said.
 */
#include "speech/narrator.h"

#include <gtest/gtest.h>

#include "frontends/headless/headless_front_end.h"
#include "machine/code_page_437.h"
#include "machine/machine.h"
#include "machine/text_output.h"

namespace korindel::platform {
namespace {

// A voice that notes what it is asked, and is busy until told it is done.
class FakeVoice final : public SpeechEngine {
 public:
  void Say(std::string_view line) override {
    // Copies the line, as the view need not outlive the call.
    heard.push_back("say " + std::string(line));
    speaking = takes_time;
  }
  void Stop() override {
    heard.push_back("stop");
    speaking = false;
  }
  bool Speaking() const override { return speaking; }

  std::vector<std::string> heard;
  // When false, a line is over as soon as it is said, so a whole queue can go out in one call.
  // When true, the voice stays busy until the test clears speaking.
  bool takes_time = false;
  bool speaking = false;
};

// In code page 437 each character is one byte, a frame or a pound sign too, so columns count as on
// the screen. Short lists are filled up to 25 rows with empty ones.
Narrator::ScreenRows Screen(std::vector<std::string> rows) {
  for (std::string& row : rows) row = Utf8ToCodePage437(row);
  rows.resize(25);
  return rows;
}

// Keeps the lines said, in order, and leaves out the stops.
std::vector<std::string> Said(const FakeVoice& voice) {
  std::vector<std::string> said;
  for (const std::string& event : voice.heard) {
    if (event.starts_with("say ")) said.push_back(event.substr(4));
  }
  return said;
}

TEST(Narrator, SaysTheScreenFromTheTopThenOnlyWhatIsNew) {
  FakeVoice voice;
  Narrator narrator(voice, true);
  narrator.KeyWanted(Screen({"╔════════════╗", "║ KORINDEL   ║", "╚════════════╝", "",
                             "Please type in your Name: ____"}));
  // The frame and the underscores of the empty field are not read out.
  EXPECT_EQ(Said(voice), (std::vector<std::string>{"KORINDEL", "Please type in your Name:"}));

  voice.heard.clear();
  narrator.KeyPressed();
  narrator.KeyWanted(Screen({"╔════════════╗", "║ KORINDEL   ║", "╚════════════╝", "",
                             "Please type in your Name: L___"}));
  // Only the first underscore changed, so the letter is said without the prompt before it.
  EXPECT_EQ(Said(voice), (std::vector<std::string>{"L"}));

  voice.heard.clear();
  narrator.KeyPressed();
  narrator.KeyWanted(Screen({"╔════════════╗", "║ KORINDEL   ║", "╚════════════╝", "",
                             "Please type in your Name: ____", "", "How old are you?"}));
  EXPECT_EQ(Said(voice), (std::vector<std::string>{"How old are you?"}))
      << "a rubbed-out letter says nothing";
}

TEST(Narrator, AWindowOverTheScreenIsReadWithoutWhatStaysAroundIt) {
  FakeVoice voice;
  Narrator narrator(voice, true);
  narrator.KeyWanted(Screen({"Day 1    London    Cash £500"}));
  voice.heard.clear();
  // The window stands between two parts of the row that stay as they were; neither these nor its
  // frame are said.
  narrator.KeyWanted(Screen({"Day 1 ┌──────────┐ Cash £500", "      │ Found it │"}));
  EXPECT_EQ(Said(voice), (std::vector<std::string>{"Found it"}));
}

TEST(Narrator, ALineThatChangedIsSaidWholeWithItsLabel) {
  FakeVoice voice;
  Narrator narrator(voice, true);
  narrator.KeyWanted(Screen({"Shor  thirty y", "Collected :  1   Cash Remaining : £12000"}));
  voice.heard.clear();
  // A swap completes the line; a visit moves both numbers of the status line.
  narrator.KeyPressed();
  // Both rows changed in several places, and the pieces alone would make no sense. In 3OOyds the
  // letters O are taken for zeros, the wide gap in the status line becomes a comma, and the sum of
  // money is spoken in words.
  narrator.KeyWanted(
      Screen({"Shore 3OOyds, Town South", "Collected :  2   Cash Remaining : £11940"}));
  EXPECT_EQ(Said(voice),
            (std::vector<std::string>{"Shore three hundred yards, Town South",
                                      "Collected : 2, Cash Remaining : eleven thousand nine "
                                      "hundred and forty pounds"}));
}

TEST(Narrator, WhatAKeyTypedIsSaidAloneAndThePromptNotAgain) {
  FakeVoice voice;
  Narrator narrator(voice, true);
  // Counted from 0, so the third row of the screen.
  constexpr int kPromptRow = 2;
  // One key and the screen it leads to. The log is cleared first, so the result is what this step
  // alone made the voice say.
  const auto typed = [&](const char* prompt, const char* below = "") {
    voice.heard.clear();
    narrator.KeyPressed();
    narrator.KeyWanted(Screen({"A board", below, prompt}), kPromptRow);
    return Said(voice);
  };
  // Gives the first step a screen to be compared with.
  narrator.KeyWanted(Screen({"A board", "", " From >          < To "}), kPromptRow);
  // Each screen is held against the one before it: once D is there, the row with D1 gives only the
  // 1.
  EXPECT_EQ(typed(" From > D        < To "), (std::vector<std::string>{"D"}));
  EXPECT_EQ(typed(" From > D1       < To "), (std::vector<std::string>{"1"}));
  EXPECT_EQ(typed(" From > D1    G  < To "), (std::vector<std::string>{"G"}));
  // The swap redraws the board's row and the prompt comes back empty.
  EXPECT_EQ(typed(" From >          < To ", "Ship sinking"),
            (std::vector<std::string>{"Ship sinking"}));
  // An answer the program writes back over the letter typed.
  narrator.KeyWanted(Screen({"A board", "", "Are you a Boy or a Girl? b"}), kPromptRow);
  // The b becomes Boy, and the whole word is said, not just the letters added.
  EXPECT_EQ(typed("Are you a Boy or a Girl? Boy"), (std::vector<std::string>{"Boy"}));
}

TEST(Narrator, AParagraphIsSaidAsItsSentencesAcrossItsLines) {
  FakeVoice voice;
  Narrator narrator(voice, true);
  // Rows that run on are joined until the sentence ends, while the heading, the prompt and the
  // numbered entries stay lines of their own. 1767 is read as a year, and the angle brackets of
  // the prompt are dropped.
  narrator.KeyWanted(
      Screen({"Pettigrew's Diary", "", "On a dark, stormy night, late",
              "in 1767, our ship, the `Sea", "Witch', sank in an unknown", "location.",
              "Press <RETURN> to continue >", "1) The Voyage.", "2) The Weather."}));
  EXPECT_EQ(Said(voice), (std::vector<std::string>{
                             "Pettigrew's Diary",
                             "On a dark, stormy night, late in seventeen sixty-seven, our ship, "
                             "the `Sea Witch', sank in an unknown location.",
                             "Press Return to continue", "1) The Voyage.", "2) The Weather."}));
}

TEST(Narrator, AWindowThatClosesOverAnotherIsNotSaidAgain) {
  FakeVoice voice;
  Narrator narrator(voice, true);
  // Three layers: the town, a window over it and a second window over the first.
  const Narrator::ScreenRows london = Screen({"Day 1    London    Cash £500", "", "3. Lloyds"});
  const Narrator::ScreenRows first =
      Screen({"Day 1 │ The voyage of the ship │ £500", "      │ from Cayenne          │",
              "3. Ll│ in 1767               │"});
  const Narrator::ScreenRows second =
      Screen({"Day 1 │ The vo│ The weather  │ £500", "      │ from C│ a gale       │",
              "3. Ll│ in 17│ force 10     │"});
  // Opens them one over the other, each after a key, so that all three have had their turn with
  // the voice.
  for (const auto* screen : {&london, &first, &second}) {
    narrator.KeyPressed();
    narrator.KeyWanted(*screen);
  }
  voice.heard.clear();
  narrator.KeyPressed();
  // Closing the second window shows the covered text of the first again. Compared with the last
  // screen alone that text would look new, so the narrator has to know it from earlier.
  narrator.KeyWanted(first);
  narrator.KeyPressed();
  narrator.KeyWanted(london);
  EXPECT_EQ(Said(voice), (std::vector<std::string>{})) << "uncovered, heard already";
  // A window drawn again after it closed is said again.
  narrator.KeyPressed();
  // Going back to london closed the first window, so this counts as opening it afresh.
  narrator.KeyWanted(first);
  ASSERT_FALSE(Said(voice).empty());
  EXPECT_TRUE(Said(voice).front().starts_with("The voyage of the ship")) << Said(voice).front();
}

TEST(Narrator, WhatAPictureShowsIsSaidAfterTheScreen) {
  FakeVoice voice;
  voice.takes_time = true;
  Narrator narrator(voice, true);
  narrator.KeyWanted(Screen({"CONGRATULATIONS!"}));
  // The voice is still busy with the heading, so the description waits behind it until Pump finds
  // the voice free. It gets the same treatment as screen text: 3OO is spoken as a number.
  narrator.Describe("The page reads: Shore 3OOyds, Town South.");
  voice.speaking = false;
  narrator.Pump();
  EXPECT_EQ(Said(voice),
            (std::vector<std::string>{"CONGRATULATIONS!",
                                      "The page reads: Shore three hundred yards, Town South."}));
  narrator.Toggle();
  narrator.Describe("Anything");
  EXPECT_EQ(Said(voice).size(), 2U) << "off, nothing is said";
}

// A chart's grid, as chapter four prints it: letters along the top, the
// row numbers down the side on every other row, the question below.
Narrator::ScreenRows Chart(std::string_view top, std::vector<std::string> side) {
  // Counted from 0, the letters go on row 1 and the labels on rows 4, 6, 8 and so on. Nine labels
  // fill the list up to row 21, and fewer are padded to it, so the question stands on row 22
  // either way.
  std::vector<std::string> rows = {"", std::string(top), "", ""};
  for (const std::string& label : side) rows.insert(rows.end(), {"    " + label, ""});
  rows.resize(22);
  rows.push_back("        Where would you like to");
  return Screen(rows);
}

// Three numbers in sequence are enough for a grid's side, and they are said by the first and the
// last; two are not enough. Labels that break the sequence are read out one by one, with commas
// for the gaps between those on the same row.
TEST(Narrator, AGridsLabelsAreSaidByTheirEndsNotOneByOne) {
  const std::string_view top = "      A  B  C  D  E  F  G  H  I  J";
  const std::vector<std::string> one_to_nine = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  const struct {
    const char* what;
    Narrator::ScreenRows screen;
    std::vector<std::string> said;
  } cases[] = {
      {"letters along the top and numbers down the side",
       Chart(top, one_to_nine),
       {"Columns A to J, rows 1 to 9", "Where would you like to"}},
      {"the numbers alone", Chart("", one_to_nine), {"Rows 1 to 9", "Where would you like to"}},
      {"the letters alone", Chart(top, {}), {"Columns A to J", "Where would you like to"}},
      {"three rows count as a grid's side",
       Chart("", {"7", "8", "9"}),
       {"Rows 7 to 9", "Where would you like to"}},
      {"two numbers are no grid", Chart("", {"1", "2"}), {"1", "2", "Where would you like to"}},
      {"numbers out of order are no grid",
       Chart("", {"1", "3", "5"}),
       {"1", "3", "5", "Where would you like to"}},
      {"letters out of order are no grid",
       Chart("   C  H  A  P", {}),
       {"C, H, A, P", "Where would you like to"}},
      {"a key's letter and its meaning are no grid",
       Chart("  C Carry on  A Abandon", {}),
       {"C, Carry on, A, Abandon", "Where would you like to"}},
  };
  for (const auto& each : cases) {
    FakeVoice voice;
    // A new narrator for each case, so that the whole screen counts as new.
    Narrator narrator(voice, true);
    narrator.KeyWanted(each.screen);
    EXPECT_EQ(Said(voice), each.said) << each.what;
  }
}

TEST(Narrator, AKeyStopsTheVoiceAndForgetsWhatWasStillToSay) {
  FakeVoice voice;
  voice.takes_time = true;
  Narrator narrator(voice, true);
  narrator.KeyWanted(Screen({"One", "Two", "Three"}));
  // The voice is busy with the first line, so the other two wait in the queue.
  EXPECT_EQ(voice.heard, (std::vector<std::string>{"say One"}));
  voice.speaking = false;
  narrator.Pump();
  EXPECT_EQ(voice.heard, (std::vector<std::string>{"say One", "say Two"}));

  // Drops Three: the voice is told to stop, and the Pump that follows finds nothing left to say.
  narrator.KeyPressed();
  voice.speaking = false;
  narrator.Pump();
  EXPECT_EQ(voice.heard, (std::vector<std::string>{"say One", "say Two", "stop"}));
}

TEST(Narrator, AMovingMenuLineIsSaidOncePerChangeNeverPiledUp) {
  FakeVoice voice;
  voice.takes_time = true;
  Narrator narrator(voice, true);
  narrator.KeyWanted(Screen({"Choose a place", "1. Tower of London"}));
  // The menu moves on twice while the voice still reads the heading.
  narrator.KeyWanted(Screen({"Choose a place", "2. British Museum"}));
  // Each new state of the line takes the place of the one still waiting, so the Tower and the
  // Museum are not said. The same screen once more adds nothing.
  narrator.KeyWanted(Screen({"Choose a place", "3. Big Ben"}));
  narrator.KeyWanted(Screen({"Choose a place", "3. Big Ben"}));
  voice.speaking = false;
  narrator.Pump();
  voice.speaking = false;
  narrator.Pump();
  EXPECT_EQ(Said(voice), (std::vector<std::string>{"Choose a place", "Big Ben"}))
      << "a line that moves by itself names the place without its number";

  // A voice that keeps up hears every stop of the menu, each once.
  FakeVoice quick;
  // This voice is free after every line, so each stop is said as it comes; the Tower, shown twice,
  // is said once. It keeps its number because it is part of the first screen and has not moved
  // yet.
  Narrator keeping_up(quick, true);
  for (const char* place : {"1. Tower of London", "1. Tower of London", "2. British Museum"}) {
    keeping_up.KeyWanted(Screen({"Choose a place", place}));
  }
  EXPECT_EQ(Said(quick),
            (std::vector<std::string>{"Choose a place", "1. Tower of London", "British Museum"}));
  // After a key the line is read as the screen shows it again.
  keeping_up.KeyPressed();
  keeping_up.KeyWanted(Screen({"Choose a place", "3. Big Ben"}));
  EXPECT_EQ(Said(quick).back(), "3. Big Ben");
}

TEST(Narrator, RepeatSaysTheWholeScreenAgainAndOffIsSilent) {
  FakeVoice voice;
  Narrator narrator(voice, false);
  const Narrator::ScreenRows screen = Screen({"Press <RETURN> to continue >"});
  // A screen shown while the narrator is off does not count as heard: the same one is said in full
  // after Toggle.
  narrator.KeyWanted(screen);
  narrator.Repeat(screen);
  EXPECT_TRUE(voice.heard.empty()) << "off by default";

  narrator.Toggle();
  narrator.KeyWanted(screen);
  // Nothing is new the second time, so this call is silent; Repeat speaks all the same, which
  // makes two lines in all.
  narrator.KeyWanted(screen);
  narrator.Repeat(screen);
  EXPECT_EQ(Said(voice),
            (std::vector<std::string>{"Press Return to continue", "Press Return to continue"}));
  narrator.Toggle();
  EXPECT_EQ(voice.heard.back(), "stop");
}

TEST(Narrator, ReadsTheTextOfAGraphicsScreen) {
  HeadlessFrontEnd front_end;
  Machine machine(front_end);
  machine.video().SetMode(VideoMode::kGraphics320);
  // A diagonal across the whole picture is drawing, not text, and must not come out as speech. At
  // the height of the text it lies far to the right, clear of the letters.
  machine.graphics().Line({0, 0}, {319, 199}, 3);
  TextOutput text(machine);
  text.Locate(24, 2);
  text.Print("E=Examine");
  FakeVoice voice;
  Narrator narrator(voice, true);
  // In graphics mode the memory holds pixels, not character codes, so the letters have to be told
  // by their shapes. The second call sees the same screen and adds nothing.
  narrator.KeyWanted(machine.video());
  narrator.KeyWanted(machine.video());
  EXPECT_EQ(Said(voice), (std::vector<std::string>{"E, Examine"}));
}

TEST(Narrator, AScreenThatStandsStillIsReadWithoutAKeyWanted) {
  HeadlessFrontEnd front_end;
  Machine machine(front_end);
  TextOutput text(machine);
  text.Print("C H A P T E R    O N E");
  FakeVoice voice;
  Narrator narrator(voice, true);
  // The time is handed to Waiting by the caller. It runs on through all three loops, 0.05 s a
  // pass, and must not jump back between them.
  double clock_s = 100.0;
  // Stops about two passes short of the limit, so that rounding in the summed steps cannot reach
  // it.
  for (; clock_s < 100.0 + Narrator::kStill_s - 0.1; clock_s += 0.05) {
    narrator.Waiting(machine.video(), clock_s);
  }
  EXPECT_TRUE(voice.heard.empty()) << "not yet still long enough";
  // Ten passes add half a second, which carries the screen over the limit; it is then said once,
  // not at every pass. Spaced-out letters are joined into words, and the wider gap becomes a
  // comma.
  for (int pass = 0; pass < 10; ++pass, clock_s += 0.05) {
    narrator.Waiting(machine.video(), clock_s);
  }
  EXPECT_EQ(Said(voice), (std::vector<std::string>{"CHAPTER, ONE"}));
  // Changing every pass (an animation), nothing more is said.
  for (int pass = 0; pass < 100; ++pass, clock_s += 0.05) {
    // Each star changes the screen, so the time it has stood still starts over at every pass.
    text.Print("*");
    narrator.Waiting(machine.video(), clock_s);
  }
  EXPECT_EQ(Said(voice).size(), 1U);
}

}  // namespace
}  // namespace korindel::platform
