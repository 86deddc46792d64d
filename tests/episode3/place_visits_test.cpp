// Each of London's places visited as a child would, first thing in the
// chapter: its heading, its text, and the cash it leaves on the status
// line (the visit's cost, its earnings and £15 for every half day).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/episode3/london_scenario.h"

namespace korindel::episode3::testing {
namespace {

// One row of the table is one visit made from a fresh start, and its texts are pasted into the
// script that plays it. The menu entry finds the place, the heading and the line are looked for
// while the visit is on the screen, and the cash and the count are looked for after Enter. All
// five must match the screen letter for letter.
struct FirstVisit {
  const char* menu_entry;
  // Kept apart from the menu entry because the two can differ: "10. The Planetarium" is headed
  // "LONDON PLANETARIUM", and "Stationary" on the menu is "STATIONERY" in the heading.
  const char* heading;
  const char* line;         // one line of the visit's text
  // Somerset House costs £20 and half a day: 8000 - 20 - 15 = 7965. Greenwich takes a whole day,
  // so 8000 - 20 - 30 = 7950. Sotheby's pays £300 for the watch: 8000 + 300 - 20 - 15 = 8265.
  const char* cash_after;   // on the status line, from the Champion's £8000
  const char* items_after;  // "Information Collected :" and the count
};

// Every case gets a new fixture and a new run, so no visit feels the effects of another and the
// order of the table does not matter.
class PlaceVisit : public LondonScenario, public ::testing::WithParamInterface<FirstVisit> {};

TEST_P(PlaceVisit, ShowsItsTextAndCostsItsPriceAndTime) {
  const FirstVisit& c = GetParam();
  // The RETURN prompt is waited for first, so that the heading and the line are looked for on a
  // finished page. After Enter the cash is waited for, since the status line may need a moment to
  // change, and the count is then read from the same screen.
  const auto result = Play(ReadBriefing() + Visit(c.menu_entry) +
                           "wait \"Press <RETURN> to continue\"\n"
                           "expect \"" +
                           c.heading + "\"\nexpect \"" + c.line + "\"\nkey enter\nwait \"" +
                           c.cash_after + "\"\nexpect \"" + c.items_after + "\"\n");
  // The script's own waits and expects do the checking, so this status is the test's only
  // assertion; the error text is printed to tell which step failed.
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
}

// These are first visits, so places that depend on the voyage show their refusal: the
// Meteorological Office, the Royal Geographical Society, the airport and the British Museum all
// leave the count at 0. Lloyds, the National Maritime Museum and Hatton Gardens need nothing
// beforehand and leave it at 1. The helicopter service is played in the repeat-visit test below,
// where it asks for a size and not for RETURN.
INSTANTIATE_TEST_SUITE_P(
    London, PlaceVisit,
    ::testing::Values(
        FirstVisit{"1. Somerset House", "SOMERSET HOUSE", "But, unfortunately, not about ships!",
                   "Cash Remaining : £7,965", "Information Collected : 0"},
        FirstVisit{"2. The Public Records Office", "THE PUBLIC RECORDS OFFICE",
                   "of time, I'm afraid, at a cost of £20", "Cash Remaining : £7,965",
                   "Information Collected : 0"},
        FirstVisit{"3. Lloyds", "LLOYDS", "of the `Sea Witch'", "Cash Remaining : £7,965",
                   "Information Collected : 1"},
        FirstVisit{"4. Coutts & Co.", "COUTTS & CO.", "quest, costing you £20, Champion.",
                   "Cash Remaining : £7,965", "Information Collected : 0"},
        FirstVisit{"5. Whitehall", "WHITEHALL", "be obtained here. Another wasted journey.",
                   "Cash Remaining : £7,965", "Information Collected : 0"},
        FirstVisit{"6. Sotheby's", "SOTHEBY'S", "watch for £300.", "Cash Remaining : £8,265",
                   "Information Collected : 0"},
        FirstVisit{"7. Greenwich Observatory", "GREENWICH OBSERVATORY",
                   "has taken a whole day, and cost you £20.", "Cash Remaining : £7,950",
                   "Information Collected : 0"},
        FirstVisit{"8. Kew Gardens", "KEW GARDENS", "tropical trees, and it only costs you £10.",
                   "Cash Remaining : £7,975", "Information Collected : 0"},
        FirstVisit{"9. The Meteorological Office", "THE METEOROLOGICAL OFFICE",
                   "of the world to ask about.", "Cash Remaining : £7,975",
                   "Information Collected : 0"},
        FirstVisit{"10. The Planetarium", "LONDON PLANETARIUM",
                   "need at the moment, Champion, I'm afraid.", "Cash Remaining : £7,965",
                   "Information Collected : 0"},
        FirstVisit{"11. The Admiralty", "THE ADMIRALTY",
                   "great help considering your dwindling cash.", "Cash Remaining : £7,985",
                   "Information Collected : 0"},
        FirstVisit{"12. The Old Bailey", "THE OLD BAILEY", "which has cost you another £20.",
                   "Cash Remaining : £7,965", "Information Collected : 0"},
        FirstVisit{"13. National Maritime Museum", "THE NATIONAL MARITIME MUSEUM",
                   "the original plans and specifications of the", "Cash Remaining : £7,950",
                   "Information Collected : 1"},
        FirstVisit{"14. London Transport", "LONDON TRANSPORT", "The cost is £30.",
                   "Cash Remaining : £7,955", "Information Collected : 0"},
        FirstVisit{"16. Burlington House", "BURLINGTON HOUSE", "to your quest, Champion.",
                   "Cash Remaining : £7,965", "Information Collected : 0"},
        FirstVisit{"17. Harrods", "HARRODS", "This seems another wasted trip, costing £20.",
                   "Cash Remaining : £7,965", "Information Collected : 0"},
        FirstVisit{"18. Buckingham Palace", "BUCKINGHAM PALACE",
                   "Sorry, a wasted journey, which has cost £10.", "Cash Remaining : £7,975",
                   "Information Collected : 0"},
        FirstVisit{"19. The Stationary Office", "HER MAJESTY'S STATIONERY OFFICE",
                   "only cost you £10.", "Cash Remaining : £7,975", "Information Collected : 0"},
        FirstVisit{"20. Royal Geographical Society", "THE ROYAL GEOGRAPHICAL SOCIETY",
                   "for a map of the area.", "Cash Remaining : £7,975",
                   "Information Collected : 0"},
        FirstVisit{"21. London Airport", "LONDON AIRPORT, HEATHROW",
                   "This premature enquiry has cost you £40.", "Cash Remaining : £7,945",
                   "Information Collected : 0"},
        FirstVisit{"24. The Guildhall", "THE GUILDHALL", "use to you, and your costs have gone up",
                   "Cash Remaining : £7,965", "Information Collected : 0"},
        FirstVisit{"25. The Stock Exchange", "THE STOCK EXCHANGE",
                   "time to play the Stock Market, this time,", "Cash Remaining : £7,965",
                   "Information Collected : 0"},
        FirstVisit{"26. Apsley House", "APSLEY HOUSE", "your quest, and the visit has cost £10.",
                   "Cash Remaining : £7,975", "Information Collected : 0"},
        FirstVisit{"27. The Transport Museum", "THE BRITISH TRANSPORT MUSEUM",
                   "the `Sea Witch' to justify the £20 you spend.", "Cash Remaining : £7,965",
                   "Information Collected : 0"},
        FirstVisit{"28. Hatton Gardens", "HATTON GARDENS",
                   "If you want to read the article, press <F5>.", "Cash Remaining : £7,975",
                   "Information Collected : 1"},
        FirstVisit{"29. The British Museum", "THE BRITISH MUSEUM",
                   "come back again when you have more to go on.", "Cash Remaining : £7,975",
                   "Information Collected : 0"},
        FirstVisit{"30. Fleet Street", "FLEET STREET",
                   "your story to an editor, for an advance of £600", "Cash Remaining : £8,565",
                   "Information Collected : 0"},
        FirstVisit{"32. Trafalgar Square", "TRAFALGAR SQUARE",
                   "cup of coffee at the National Gallery.", "Cash Remaining : £7,980",
                   "Information Collected : 0"},
        FirstVisit{"33. The Bank of England", "THE BANK OF ENGLAND",
                   "an overdraft already, Champion!", "Cash Remaining : £7,975",
                   "Information Collected : 0"},
        FirstVisit{"34. The BBC", "BRITISH BROADCASTING CORPORATION", "Desert Island Discs.",
                   "Cash Remaining : £7,950", "Information Collected : 0"},
        FirstVisit{"35. The Monument", "THE MONUMENT", "the base of the Monument, in Pudding Lane.",
                   "Cash Remaining : £7,975", "Information Collected : 0"},
        FirstVisit{"36. Lambeth Palace", "LAMBETH PALACE", "not find the information you need.",
                   "Cash Remaining : £7,975", "Information Collected : 0"}),
    [](const ::testing::TestParamInfo<FirstVisit>& param_info) {
      // GoogleTest accepts only letters, digits and underscores in a case's name and wants each
      // name to be unique, so spaces and punctuation are dropped: "COUTTS & CO." becomes
      // "COUTTSCO". Two headings that differ only in punctuation would clash.
      std::string name;
      for (const char* c = param_info.param.heading; *c != '\0'; ++c) {
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char can hold for bytes above 127.
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

// The screen a script wrote with "screen NAME", one row a line.
std::vector<std::string> ScreenRows(const std::filesystem::path& file) {
  // A file that cannot be opened gives no rows at all, so check the size before indexing into the
  // result.
  std::ifstream in(file);
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// Visits again and in another order: what the once-only events, the
// conditions and the purchases make of the cost, the time and the text.
TEST_F(LondonScenario, RepeatVisitsCostWhatTheirCaseCosts) {
  // One run carries the cash from visit to visit, so each amount depends on all the visits before
  // it; changing one visit shifts every later total. Once the watch is sold the cash only falls,
  // so a wait cannot be met by an earlier total. The large helicopter takes £500 and half a day,
  // 7830 - 500 - 15 = 7315, and the return ticket 7315 - 1500 - 15 = 5800. The five items are the
  // voyage, the chart, the speed, the helicopter and the ticket; repeated visits add none.
  const auto result = Play(
      ReadBriefing() +
      // The watch is sold once: +£300 - £20, then £20.
      VisitAndContinue("6. Sotheby's") + "wait \"£8,265\"\n" + Visit("6. Sotheby's") +
      "wait \"by a further £20.\"\n" + Continue() + "wait \"£8,230\"\n" +
      // The free lunch once: nothing, then £20.
      VisitAndContinue("11. The Admiralty") + "wait \"£8,215\"\n" +
      VisitAndContinue("11. The Admiralty") + "wait \"£8,180\"\n" +
      // Before the voyage is known, these three give nothing.
      VisitAndContinue("9. The Meteorological Office") + "wait \"£8,155\"\n" +
      VisitAndContinue("29. The British Museum") + "wait \"£8,130\"\n" +
      VisitAndContinue("20. Royal Geographical Society") + "wait \"£8,105\"\n" +
      VisitAndContinue("21. London Airport") + "wait \"£8,050\"\n" + VisitAndContinue("3. Lloyds") +
      "wait \"£8,015\"\n" +
      // The chart is free once the voyage is known, and a waste after.
      Visit("20. Royal Geographical Society") +
      "wait \"through to Chapter Four.\"\nexpect \"of the South Atlantic, free of charge!\"\n" +
      Continue() + "wait \"£8,000\"\n" + Visit("20. Royal Geographical Society") +
      "wait \"What's more, it has cost you £20.\"\n" + Continue() + "wait \"£7,965\"\n" +
      // The museum gives the speed every time, and always takes a day.
      VisitAndContinue("13. National Maritime Museum") + "wait \"£7,915\"\n" +
      Visit("13. National Maritime Museum") +
      "wait \"a copy. Press <F4> if you want to see it.\"\n" + "screen museum_again.txt\n" +
      Continue() + "wait \"£7,865\"\n" +
      // No tip, no shares.
      VisitAndContinue("25. The Stock Exchange") + "wait \"£7,830\"\n" +
      // The large helicopter; hired once, the service has nothing more to say.
      Visit("22. Helicopter Services Ltd.") +
      "wait \"Which size would you like? >\"\ntype \"l\"\n" +
      "wait \"£7,315\"\nexpect \"Information Collected : 4\"\n" +
      Visit("22. Helicopter Services Ltd.") + "sleep 0.2\nscreen refused.txt\n" +
      // A return ticket, then the airport has nothing more to sell.
      Visit("21. London Airport") + "wait \"Return Tickets.........£1500.00\"\ntype \"R\"\n" +
      "wait \"£5,800\"\n" + Visit("21. London Airport") + "wait \"Another £20 down the drain!\"\n" +
      Continue() + "wait \"£5,765\"\n" + "expect \"Information Collected : 5\"\nend\n");
  // The script stops the run with "end", so a completed status means here that the script got
  // through, not that the chapter was won.
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << result.err;
  EXPECT_EQ(result.byte(12), 5);
  EXPECT_EQ(result.byte(13), 15);
  EXPECT_EQ(result.byte(16), '3');  // still playing

  // On the repeat visit the museum's four lines fill rows 13 to 16, the
  // first of them built of two pieces and centred as one.
  const auto museum = ScreenRows(directory.path() / "museum_again.txt");
  // Guards the fixed indexes below. They count from 0, so screen row 13 is museum[12].
  ASSERT_EQ(museum.size(), 25u);
  // The frame's edge and exactly six spaces are part of the text looked for, so this checks where
  // the line starts as well as its words. Centring the two pieces separately would move it and
  // fail here.
  EXPECT_NE(museum[12].find("\u2551      ships. There was no need for you to come all"),
            std::string::npos)
      << museum[12];
  EXPECT_NE(museum[13].find("this way, just to consult the specifications"), std::string::npos);
  EXPECT_NE(museum[14].find("again. The curator has permitted you to take"), std::string::npos);
  EXPECT_NE(museum[15].find("a copy. Press <F4> if you want to see it."), std::string::npos);

  // The helicopter service once hired: no heading, no text, no cost.
  std::ostringstream refused;
  // The rows are joined again so that one search covers the whole screen.
  for (const auto& row : ScreenRows(directory.path() / "refused.txt")) refused << row << '\n';
  // A refused visit leaves nothing to wait for, so the script sleeps briefly before saving this
  // screen, and the missing heading is the evidence that no page opened.
  EXPECT_EQ(refused.str().find("WHIRLIBIRDS"), std::string::npos);
  // This is the total from just after the hire. Even a free visit would have taken £15 for its
  // half day and left £7,300, so neither money nor time was charged.
  EXPECT_NE(refused.str().find("Cash Remaining : £7,315"), std::string::npos);
}

}  // namespace
}  // namespace korindel::episode3::testing
