// Chapter three played by a child who watches the screen and decides what
// to do from what it shows: for what chance decides (the tip at Downing
// Street) and for what a script cannot see (the colours).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "common/program.h"
#include "episode3/chapter_three.h"
#include "frontends/headless/headless_front_end.h"
#include "machine/machine.h"
#include "machine/screen_text.h"
#include "machine/stop_running.h"
#include "state/handoff_block.h"
#include "state/player_file.h"
#include "tests/support/memory_disk.h"

namespace korindel::episode3 {
namespace {

// Looks at the screen whenever the chapter finds the key buffer empty,
// and types what the look decides; stops the run when it says so.
class WatchingChild final : public platform::HeadlessDirector {
 public:
  // What the child does with the screen in front of it: a key to press,
  // nothing, or the end of the game.
  using Look = std::function<std::optional<platform::KeyPress>(const platform::Machine&)>;
  static constexpr long kMostTicks = 200000;

  explicit WatchingChild(Look look) : look_(std::move(look)) {}
  void Tick(platform::Machine& /*machine*/) override {
    if (++ticks_ > kMostTicks) throw std::runtime_error("the child waited too long");
  }
  void KeysWanted(platform::Machine& machine) override {
    if (!machine.keys().empty()) return;
    if (const auto key = look_(machine)) machine.keys().Push(*key);
  }

 private:
  Look look_;
  long ticks_ = 0;
};

constexpr platform::KeyPress kEnter{.scan = platform::scan::kEnter, .character = 13};
constexpr platform::KeyPress kSpace{.scan = platform::scan::kSpace, .character = ' '};

bool Shows(const platform::Machine& machine, std::string_view text) {
  return platform::ScreenShows(machine.video(), text);
}
// The place on the menu line (row 19).
bool OnMenu(const platform::Machine& machine, std::string_view entry) {
  return platform::ScreenRow(machine.video(), 18).find(entry) != std::string::npos;
}

struct ChildRun {
  ChildRun() {
    handoff.Write(state::handoff_byte::kChampion, 1);
  }  // a Champion, unless a test says otherwise

  state::HandoffBlock handoff;
  korindel::testing::MemoryDisk disk;
  std::string last_screen;

  // Plays chapter three from a given time of day until the look stops it.
  void Play(double start_s, const WatchingChild::Look& look) {
    handoff.Write(state::handoff_byte::kDispatch, '3');
    platform::HeadlessFrontEnd front_end(start_s);
    WatchingChild child([&](const platform::Machine& machine) {
      last_screen = platform::ScreenAsUtf8(machine.video());
      return look(machine);
    });
    front_end.set_director(&child);
    platform::Machine machine(front_end);
    common::ProgramContext context{machine, handoff, ".", &disk};
    try {
      ChapterThree().Run(context);
    } catch (const platform::StopRunning&) {
    }
  }
};

// Downing Street tips one visit in three; the child goes back until the
// tip comes, then takes it to the Stock Exchange: lunch free, £600 made.
TEST(LondonChild, TheTipFromDowningStreetPaysAtTheStockExchange) {
  for (const double start_s : {9 * 3600.0, 13 * 3600.0 + 17, 16 * 3600.0 + 1}) {
    ChildRun run;
    int downing_street_visits = 0;
    bool tipped = false;
    bool sold = false;
    run.Play(start_s, [&](const platform::Machine& machine) -> std::optional<platform::KeyPress> {
      if (Shows(machine, "Press <RETURN> to continue")) {
        if (Shows(machine, "with a member of the household, who passes")) tipped = true;
        if (Shows(machine, "which gives you a very useful profit")) sold = true;
        return kEnter;
      }
      if (sold && Shows(machine, "Cash Remaining")) throw platform::StopRunning{};
      const bool to_the_city = tipped;
      if (OnMenu(machine, to_the_city ? "25. The Stock Exchange" : "15. No.10 Downing Street")) {
        if (!to_the_city) ++downing_street_visits;
        return kSpace;
      }
      return std::nullopt;
    });
    ASSERT_TRUE(sold) << start_s;
    // Each visit without the tip: £20 and £15 of living; with it: £15.
    const int cash = 8000 - (downing_street_visits - 1) * 35 - 15 + 600 - 20 - 15;
    std::string shown = std::to_string(cash);
    shown.insert(shown.size() - 3, ",");
    EXPECT_NE(run.last_screen.find("Cash Remaining : \u00a3" + shown), std::string::npos)
        << run.last_screen;
  }
}

// After the trap's retry box, the chapter's texts are yellow on red; the
// briefing keeps its own brown.
TEST(LondonChild, AfterARetryThePanelIsWrittenInTheRetryBoxsColour) {
  ChildRun run;
  run.handoff.Write(state::handoff_byte::kChampion, 0);
  run.handoff.Write(state::handoff_byte::kRecordNumberLow, 1);
  run.handoff.Write(state::handoff_byte::kLevel, 5);
  run.handoff.Write(state::handoff_byte::kCapitalLow, 8000 % 256);
  run.handoff.Write(state::handoff_byte::kCapitalHigh, 8000 / 256);
  run.handoff.Write(state::handoff_byte::kDriveLetter, 'A');
  {
    state::PlayerFile file(run.disk);
    file.Write(1, state::PlayerRecord::Fresh("TOM", 5, 9, 'M'));
  }
  run.disk.Fail(korindel::testing::DiskOperation::kRead, state::dos_error::kDiskNotReady);
  int briefing_colour = 0;
  int panel_colour = 0;
  bool retried = false;
  run.Play(12 * 3600.0, [&](const platform::Machine& machine) -> std::optional<platform::KeyPress> {
    if (Shows(machine, "or <ESC> to Abort.")) {
      retried = true;
      return kSpace;
    }
    if (Shows(machine, "Press <RETURN> to continue")) {
      if (Shows(machine, "All the information you need can be found")) {
        briefing_colour = machine.video().attribute(10, 19);  // row 11, column 20
      }
      return kEnter;
    }
    if (Shows(machine, "Cash Remaining")) {
      panel_colour = machine.video().attribute(20, 12);  // row 21, column 13
      throw platform::StopRunning{};
    }
    return std::nullopt;
  });
  EXPECT_TRUE(retried);
  EXPECT_EQ(briefing_colour, 96);
  EXPECT_EQ(panel_colour, 0x4E);
}

// The test-match score and Liberty's purchase come by chance: 31 to 99
// runs for 1 to 10 wickets, and one of five things for £21 to £70, which
// is the whole cost of the visit.
TEST(LondonChild, LordsAndLibertysDrawTheirChances) {
  constexpr std::string_view kItems[] = {
      "a pair of Desert Wellies.",       "a Surfboard.",           "a Rolex Oyster.",
      "a gross of seasickness tablets.", "A litre of Suntan Oil.",
  };
  for (const double start_s : {8 * 3600.0, 10 * 3600.0 + 3, 14 * 3600.0 + 7, 20 * 3600.0 + 11}) {
    ChildRun run;
    int runs = 0;
    int wickets = 0;
    int price = 0;
    std::string item;
    run.Play(start_s, [&](const platform::Machine& machine) -> std::optional<platform::KeyPress> {
      if (Shows(machine, "Press <RETURN> to continue")) {
        const std::string score = platform::ScreenRow(machine.video(), 9);
        if (const auto at = score.find("Australians - "); at != std::string::npos) {
          std::sscanf(score.c_str() + at, "Australians - %d for %d Wickets", &runs, &wickets);
        }
        const std::string cost = platform::ScreenRow(machine.video(), 16);
        if (const auto at = cost.find("at a cost of \x9c"); at != std::string::npos) {
          price = std::atoi(cost.c_str() + at + 14);
          item = platform::ScreenRow(machine.video(), 14);
        }
        return kEnter;
      }
      if (price != 0 && Shows(machine, "Cash Remaining")) throw platform::StopRunning{};
      if (OnMenu(machine, runs == 0 ? "23. Lords" : "31. Liberty's")) return kSpace;
      return std::nullopt;
    });
    EXPECT_GE(runs, 31);
    EXPECT_LE(runs, 99);
    EXPECT_GE(wickets, 1);
    EXPECT_LE(wickets, 10);
    EXPECT_GE(price, 21);
    EXPECT_LE(price, 70);
    EXPECT_TRUE(std::any_of(std::begin(kItems), std::end(kItems), [&](std::string_view thing) {
      return item.find(thing) != std::string::npos;
    })) << item;
    const std::string cash = std::to_string(8000 - 30 - price - 30);
    EXPECT_NE(
        run.last_screen.find("Cash Remaining : \u00a3" + cash.substr(0, 1) + "," + cash.substr(1)),
        std::string::npos)
        << run.last_screen;
  }
}

// The child takes whatever place comes first on the menu line after the
// briefing and after every visit: the random start then always offers one
// of places 2 to 30.
TEST(LondonChild, AfterEveryVisitTheMenuStartsAtOneOfPlacesTwoToThirty) {
  ChildRun run;
  std::vector<int> first_places;
  bool menu_fresh = true;  // the menu has not shown a place since the last visit
  run.Play(11 * 3600.0, [&](const platform::Machine& machine) -> std::optional<platform::KeyPress> {
    if (Shows(machine, "Do you want to carry on? >") || first_places.size() == 60) {
      throw platform::StopRunning{};
    }
    if (Shows(machine, "Press <RETURN> to continue")) {
      menu_fresh = true;
      return kEnter;
    }
    if (Shows(machine, "Which size would you like? >")) {
      menu_fresh = true;
      return platform::KeyPress{.scan = 31, .character = 's'};
    }
    const std::string menu_line = platform::ScreenRow(machine.video(), 18);
    const auto digit = menu_line.find_first_of("0123456789");
    if (!menu_fresh || digit == std::string::npos) return std::nullopt;
    menu_fresh = false;
    first_places.push_back(std::atoi(menu_line.c_str() + digit));
    // Hired once, the helicopter service refuses in silence: the menu starts afresh too.
    if (first_places.back() == 22) menu_fresh = true;
    return kSpace;
  });
  ASSERT_GE(first_places.size(), 20u);
  for (const int place : first_places) {
    EXPECT_GE(place, 2);
    EXPECT_LE(place, 30);
  }
}

}  // namespace
}  // namespace korindel::episode3
