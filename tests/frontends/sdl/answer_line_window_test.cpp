// The chapters' answer line in a real window: its underscore blinks at
// about the PC's pace, a cycle of half a second, and the window wakes for
// little more than its turns.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "common/answer_line.h"
#include "frontends/sdl/sdl_front_end.h"
#include "machine/screen_text.h"
#include "machine/text_output.h"

namespace korindel {
namespace {

TEST(AnswerLineWindow, TheUnderscoreBlinksAboutTwiceASecond) {
  constexpr Uint32 kWatched_ms = 2600;
  platform::sdl::SdlFrontEnd front_end("Korindel", {.scale = 1}, [](std::string_view) {});
  platform::Machine machine(front_end);
  platform::TextOutput text(machine);
  text.ShowCursor(false);
  text.Locate(5, 10);
  struct Look {
    Uint32 at_ms;
    bool underscore;
  };
  std::vector<Look> looks;
  const Uint32 start_ms = SDL_GetTicks();
  front_end.set_keys_wanted([&](platform::Machine& m) {
    const Uint32 now_ms = SDL_GetTicks();
    looks.push_back({now_ms, platform::ScreenRow(m.video(), 4)[9] == '_'});
    if (now_ms - start_ms >= kWatched_ms) m.keys().Push({.scan = 28, .character = 13});
  });
  common::ReadAnswer(machine, text, 1, "YyNn");

  // The moments the underscore was seen to turn.
  std::vector<Uint32> turns;
  for (std::size_t i = 1; i < looks.size(); ++i) {
    if (looks[i].underscore != looks[i - 1].underscore) turns.push_back(looks[i].at_ms);
  }
  ASSERT_GE(turns.size(), 4u) << looks.size() << " looks";
  const double half_cycle_ms =
      static_cast<double>(turns.back() - turns.front()) / static_cast<double>(turns.size() - 1);
  std::printf("answer line: a cycle of %.0f ms; %zu looks at the keyboard in %u ms\n",
              2 * half_cycle_ms, looks.size(), static_cast<unsigned>(kWatched_ms));
  RecordProperty("cycle_ms", static_cast<int>(2 * half_cycle_ms));
  RecordProperty("looks", static_cast<int>(looks.size()));
  // About half a second a cycle (the game's loop on the PC); a window that
  // counted one poll a timer tick took 3.4 s.
  EXPECT_GT(2 * half_cycle_ms, 350.0);
  EXPECT_LT(2 * half_cycle_ms, 1000.0);
  // Woken for the turns, not at every tick of the timer (47 in that time).
  EXPECT_LT(looks.size(), 30u);
}

}  // namespace
}  // namespace korindel
