// The whole game's road heard by ear: a new boy of nine from the sign-in to
// the end of the game with every screen read aloud, the voice taking as long
// over each line as the window's, and the boy letting it finish after each
// screen before his next key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "episode2/chapter_texts.h"
#include "episode3/place_table.h"
#include "speech/spoken_text.h"
#include "tests/game/chapter_scripts.h"
#include "tests/game/stages.h"

namespace korindel::game {
namespace {

class WholeGameHeard : public WholeGame {
 protected:
  // Plays a chapter by ear and keeps what was said in it.
  Block HearChapter(int chapter, const Block& from) {
    journey.speech = nullptr;  // the scripts' own looks at the board are not heard
    const std::string script = ByEar(ScriptOf(chapter, from, Closing::kCarryOn, nullptr));
    journey.speech = [this, chapter](std::string_view line) {
      said[static_cast<std::size_t>(chapter)].emplace_back(line.substr(0, line.size() - 1));
    };
    return journey.Play(script, from, ChapterClock(chapter)).report.handoff;
  }
  std::vector<std::string> All() const {
    std::vector<std::string> all;
    for (const auto& part : said) all.insert(all.end(), part.begin(), part.end());
    return all;
  }
  // What was said in the sign-in, each chapter, and the end.
  std::array<std::vector<std::string>, 6> said;
};

bool Has(const std::string& line, std::string_view part) {
  return line.find(part) != std::string::npos;
}
bool Digit(char c) {
  return c >= '0' && c <= '9';
}
bool Letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Four digits standing alone that make a year from 1500 to 2099.
bool YearDigitsIn(const std::string& line) {
  for (std::size_t at = 0; at + 4 <= line.size(); ++at) {
    const bool alone =
        (at == 0 || !Digit(line[at - 1])) && (at + 4 == line.size() || !Digit(line[at + 4]));
    if (!alone || !std::all_of(line.begin() + static_cast<std::ptrdiff_t>(at),
                               line.begin() + static_cast<std::ptrdiff_t>(at + 4), Digit)) {
      continue;
    }
    const int year = std::stoi(line.substr(at, 4));
    if (year >= 1500 && year <= 2099) return true;
  }
  return false;
}
// The word start `before` right before a digit: "f580".
bool SomewhereBeforeADigit(const std::string& line, std::string_view before, bool word_start) {
  for (std::size_t at = line.find(before); at != std::string::npos;
       at = line.find(before, at + 1)) {
    const std::size_t after = at + before.size();
    const bool starts = !word_start || at == 0 || !Letter(line[at - 1]);
    if (starts && after < line.size() && Digit(line[after])) return true;
  }
  return false;
}
bool SomewhereAfterADigit(const std::string& line, char letter) {
  for (std::size_t at = 1; at < line.size(); ++at) {
    if (line[at] == letter && Digit(line[at - 1])) return true;
  }
  return false;
}

std::string Heard(std::string_view shown) {
  return platform::ForTheEar(std::string(shown));
}

TEST_F(WholeGameHeard, EveryScreenIsSaidWholeWithItsNumbersAsAGrownUpReadsThem) {
  journey.speech = [this](std::string_view line) {
    said[0].emplace_back(line.substr(0, line.size() - 1));
  };
  Block block = SignUpTom().block;
  for (int chapter = 1; chapter <= 4; ++chapter) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    const Block before = block;
    block = HearChapter(chapter, block);
    ASSERT_EQ(ByteOf(block, 16), '1' + chapter);
    // Money moves only with London's visits, as on the silent road.
    if (chapter == 3) {
      EXPECT_EQ(CapitalIn(block), CapitalIn(before) - kChapterThreeCost);
    }
  }
  journey.speech = [this](std::string_view line) {
    said[5].emplace_back(line.substr(0, line.size() - 1));
  };
  journey.Play(ByEar(Wait(FirstWordsOf('5')) + Wait("Press <RETURN> to continue >") +
                     "key Enter\n" + UntilTheNextProgram('0')),
               block, 0);
  const std::vector<std::string> all = All();

  // What must never be heard: digits of a year, an f before a sum, pence of
  // a round sum, the letter O in a number, and the pieces of lines a
  // reader never says.
  const struct {
    const char* what;
    bool (*heard_in)(const std::string& line);
  } never[] = {
      {"the digits of a year", [](const std::string& line) { return YearDigitsIn(line); }},
      {"an f before a sum",
       [](const std::string& line) { return SomewhereBeforeADigit(line, "f", true); }},
      {"pence of a round sum", [](const std::string& line) { return Has(line, ".00"); }},
      {"the letter O in a number",
       [](const std::string& line) { return SomewhereAfterADigit(line, 'O'); }},
      {"a pound sign", [](const std::string& line) { return Has(line, "£"); }},
      {"a prompt said again after a typed letter",
       [](const std::string& line) {
         // "From, To" is the prompt itself, said as it shows.
         if (line == "From, To") return false;
         return line == "To" || line.ends_with(", To") ||
                (line.ends_with(" To") && line.size() <= 5);
       }},
      {"a line's end alone",
       [](const std::string& line) {
         for (const char* end : {"e three hundred", "t nine hundred", "ds, Masts", "her during",
                                 "d of the ship", "treet"}) {
           if (line.starts_with(end)) return true;
         }
         return false;
       }},
      {"a story line cut at its line break",
       [](const std::string& line) {
         return line.ends_with(" late") || line.ends_with("the `Sea");
       }},
  };
  for (const auto& rule : never) {
    for (const std::string& line : all) {
      EXPECT_FALSE(rule.heard_in(line)) << rule.what << ": " << line;
    }
  }

  // The journal's lines, each said whole once it is solved.
  const int variant = ByteOf(block, 8);
  std::vector<std::string> journal = {Heard(episode2::texts::kJournalTitle),
                                      Heard(episode2::texts::kJournalDate)};
  for (const std::string_view line :
       episode2::texts::kJournalVariants[static_cast<std::size_t>(variant - 1)]) {
    journal.push_back(Heard(line));
  }
  journal.push_back(Heard(episode2::texts::kJournalEnd));
  for (const std::string& line : journal) {
    EXPECT_TRUE(std::any_of(said[2].begin(), said[2].end(),
                            [&](const std::string& heard) { return Has(heard, line); }))
        << "the journal's line " << line;
  }

  // What is drawn as pictures, said where it is drawn, as a reader of each
  // picture finds it: each of these is heard in one line of its chapter.
  const struct {
    int chapter;
    const char* what;
    std::vector<std::string_view> parts;
  } drawn[] = {
      {1, "the plan of the burning cottage", {"footprints by the front door", "flames"}},
      {2,
       "the journal's board and its letters and numbers",
       {"torn page", "columns A to G, rows 1 to 6"}},
      {2, "the map's board and its letters and numbers", {"map", "columns A to G, rows 1 to 6"}},
      {2,
       "the names on the captain's map",
       {"The map is whole again", "Beacon", "Hill", "Town", "Lake", "Coves", "Whirlpool",
        "seventeen sixty-seven"}},
      {4, "the chart's grid", {"Columns A to J, rows 1 to 9"}},
      {4,
       "the chart's places by the squares they stand at",
       {"Kingston near E3", "Cayenne near H5", "Atlantic Ocean near E1", "Pacific Ocean near A7",
        "0 to 1000"}},
      {4, "the islands' numbers", {"numbered 1 to 4"}},
      {4, "the close-up's number and its compass", {"Island 4", "north at the top"}},
  };
  for (const auto& picture : drawn) {
    const auto& heard = said[static_cast<std::size_t>(picture.chapter)];
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(),
                            [&](const std::string& line) {
                              return std::all_of(
                                  picture.parts.begin(), picture.parts.end(),
                                  [&](std::string_view part) { return Has(line, part); });
                            }))
        << "chapter " << picture.chapter << ": " << picture.what;
  }
  // The chart's grid is never said a label at a time.
  for (std::size_t at = 0; at + 1 < said[4].size(); ++at) {
    EXPECT_FALSE(said[4][at] == "1" && said[4][at + 1] == "2") << "the chart's rows one by one";
    EXPECT_FALSE(Has(said[4][at], "A, B, C")) << "the chart's columns one by one";
  }

  // London's menu: every place that showed was said in full before the
  // next one showed, so that the places heard follow the menu's order one
  // by one; a visit starts the menu again at a place of its own.
  int previous = 0;
  int places_heard = 0;
  for (const std::string& line : said[3]) {
    for (int number = 1; number <= episode3::kPlaceCount; ++number) {
      const std::string_view entry = episode3::PlaceNumbered(number).menu_entry;
      const bool numbered = line == Heard(entry);
      if (!numbered && line != Heard(platform::WithoutListNumber(entry))) continue;
      ++places_heard;
      if (!numbered) {
        EXPECT_EQ(number, previous % episode3::kPlaceCount + 1)
            << line << " after place " << previous << ": a place between was never said";
      }
      previous = number;
    }
  }
  EXPECT_GT(places_heard, 36);
}

}  // namespace
}  // namespace korindel::game
