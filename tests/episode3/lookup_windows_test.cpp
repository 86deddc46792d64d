// The windows on F1 to F5: what is still required, and the documents the
// player has earned; they stack, ESC closes the top one, and the menu
// waits while any is open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/episode3/london_scenario.h"

namespace korindel::episode3::testing {
namespace {

// Each test plays a script that saves the screen to files in the fixture's temporary directory,
// then searches those files once the run is over. Waits and expects inside the script prove that a
// text appears. The saved screens serve mainly to prove that a text is absent, which is checked
// here with Shows on what Screen reads back.
class Lookup : public LondonScenario {
 protected:
  // The screen a script wrote with "screen NAME".
  std::string Screen(const char* name) const {
    // A name that matches no saved file gives an empty string, and an EXPECT_FALSE on Shows passes
    // on that too, so keep the names here equal to those in the script.
    std::ifstream in(directory.path() / name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The match is exact in case and spacing, and the rows are joined by line ends, so a text that
  // runs over two rows is not found.
  static bool Shows(const std::string& screen, const char* text) {
    return screen.find(text) != std::string::npos;
  }
};

TEST_F(Lookup, ADocumentNotYetEarnedOpensNothingAndTheNextKeyEndsTheLookup) {
  // The two seconds outlast even the 0.9 s step of menu_wait_test.cpp, so finding Whitehall still
  // there shows that the lookup holds the menu although no window opened. The later limits of 0.1
  // s are shorter than the half-second step, so each new place must be brought by the key and not
  // by the step running out.
  const auto result = Play(ReadBriefing() +
                           "wait \"5. Whitehall\"\nkey F2\nsleep 2\n"
                           "expect \"5. Whitehall\"\nscreen nothing.txt\n"
                           "type \"x\"\nwait \"6. Sotheby's\" 0.1\n"
                           // Cursor keys and F6 open nothing either.
                           "key F6\nwait \"7. Greenwich Observatory\" 0.1\n"
                           "key up\nwait \"8. Kew Gardens\" 0.1\nend\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_FALSE(Shows(Screen("nothing.txt"), "LLOYD'S SHIPPING REGISTER"));
}

TEST_F(Lookup, WindowsStackAndEscapeClosesTheTopOne) {
  // F2 is tried before and after the visit to Lloyds, which is what earns the register. One Esc is
  // enough to bring the menu on to Lloyds, so the second F1 cannot have stacked another list.
  const auto result = Play(ReadBriefing() +
                           "wait \"2. The Public Records Office\"\nkey F1\n"
                           "wait \"Information still required :\"\n"
                           "expect \"The Voyage of the Sea Witch\"\n"
                           "expect \"The Weather during the voyage\"\n"
                           "expect \"The speed of the ship\"\n"
                           "expect \"A Map of the area\"\n"
                           "expect \"The region the ship sailed from\"\n"
                           "expect \"Facts about the Korindel\"\n"
                           "expect \"You will also need to\"\n"
                           "expect \"arrange to hire a Helicopter\"\n"
                           "expect \"and book an Air Ticket\"\n"
                           // Not earned yet, and already open: nothing more opens.
                           "key F2\nkey F1\nsleep 1\nscreen one.txt\n"
                           "key esc\nwait \"3. Lloyds\"\nkey space\n" +
                           Continue() +
                           "wait \"Cash Remaining\"\nkey F2\n"
                           "wait \"Date of Departure ....16th September 1767\"\n"
                           "key F1\nwait \"Information still required :\"\n"
                           "screen two.txt\nkey esc\nsleep 0.5\nscreen register.txt\n"
                           "key esc\nsleep 0.5\nscreen none.txt\nend\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  const std::string one = Screen("one.txt");
  EXPECT_FALSE(Shows(one, "LLOYD'S SHIPPING REGISTER"));
  const std::string two = Screen("two.txt");
  EXPECT_TRUE(Shows(two, "CAYENNE"));  // the register under the list, its right side showing
  EXPECT_FALSE(Shows(two, "The Voyage of the Sea Witch"));  // found at Lloyds
  const std::string register_only = Screen("register.txt");
  // With the list closed the whole row can be read again, including the left part that the list
  // had covered.
  EXPECT_TRUE(Shows(register_only, "Port of Departure ................CAYENNE"));
  EXPECT_FALSE(Shows(register_only, "Information still required :"));
  // The second Esc has closed the register, the last window of the stack.
  const std::string none = Screen("none.txt");
  EXPECT_FALSE(Shows(none, "CAYENNE"));
  EXPECT_FALSE(Shows(none, "Information still required :"));
}

TEST_F(Lookup, EachEarnedDocumentShowsItsFacts) {
  // Lloyds has to come first, because the Meteorological Office gives nothing until the voyage is
  // known. F3, F4 and F5 are then opened without closing any, so three Escs are needed to clear
  // the stack.
  const auto result = Play(
      ReadBriefing() + VisitAndContinue("3. Lloyds") + Visit("9. The Meteorological Office") +
      Continue() + "wait \"have been blowing all month.\"\n" + Continue() +
      VisitAndContinue("13. National Maritime Museum") + VisitAndContinue("28. Hatton Gardens") +
      "wait \"Cash Remaining\"\nkey F3\n"
      "wait \" 10    Full Gale      55 to 63\"\n"
      "expect \"       THE BEAUFORT SCALE\"\n"
      "key F4\nwait \"rate of 2 knots, for every 10 knots\"\n"
      "expect \"Maximum Speed ............ 10 KNOTS\"\n"
      "key F5\nwait \"the Maharajah of Japore, but it\"\n"
      "expect \"        THE KORINDEL\"\n"
      "key esc\nkey esc\nkey esc\nsleep 0.5\nscreen closed.txt\nend\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  // One text stands for each of the three windows. "KNOTS" is in capitals, as on the ship's speed
  // sheet.
  const std::string closed = Screen("closed.txt");
  EXPECT_FALSE(Shows(closed, "BEAUFORT"));
  EXPECT_FALSE(Shows(closed, "KNOTS"));
  EXPECT_FALSE(Shows(closed, "Maharajah"));
}

// With seven of the eight collected, the list is eight rows high and holds
// only what is missing.
TEST_F(Lookup, TheListShrinksToWhatIsMissing) {
  // The airport sells a ticket only after the map or the port is known, so it is visited last. The
  // purchase ends with a typed letter and has no RETURN page, hence Visit without Continue. Only
  // the helicopter is left to find.
  const auto result = Play(
      ReadBriefing() + VisitAndContinue("3. Lloyds") + Visit("9. The Meteorological Office") +
      Continue() + "wait \"EXTRACT FROM THE NAVAL JOURNAL\"\n" + Continue() +
      VisitAndContinue("13. National Maritime Museum") +
      VisitAndContinue("29. The British Museum") +
      VisitAndContinue("20. Royal Geographical Society") + VisitAndContinue("28. Hatton Gardens") +
      Visit("21. London Airport") + "wait \"Which size would you like? >\"\ntype \"s\"\n" +
      "wait \"Information Collected : 7\"\nkey F1\nwait \"arrange to hire a Helicopter\"\n"
      "screen seven.txt\nend\n");
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  std::istringstream rows(Screen("seven.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(rows, line);) lines.push_back(line);
  // The checks below index up to lines[11], so a short screen must stop the test here.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_NE(lines[9].find("You will also need to"), std::string::npos);
  EXPECT_NE(lines[10].find("arrange to hire a Helicopter"), std::string::npos);
  EXPECT_EQ(lines[11].find("book an Air Ticket"), std::string::npos);
  // Searching backwards from position 0 can match only at the start of the row, so this is a
  // prefix test. The frame closes directly below the helicopter's line; eight rows ending at index
  // 11 begin at index 4.
  EXPECT_EQ(lines[11].rfind("      \u2514", 0), 0u) << lines[11];  // the bottom of the frame
  EXPECT_EQ(Screen("seven.txt").find("The Voyage of the Sea Witch"), std::string::npos);
}

}  // namespace
}  // namespace korindel::episode3::testing
