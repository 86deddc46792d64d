// The chapters' answer line in a real window, for the figure of its blink:
// the pace itself is the host loop's rule, tested on simulated time; here
// the window shows the underscore turning, and the cycle it took is
// reported (a property of the test and a line of its output), never held
// to a margin of the wall clock.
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

TEST(AnswerLineWindow, TheUnderscoreTurnsInTheWindowAndItsCycleIsReported) {
  constexpr std::size_t kTurnsWatched = 9;
  constexpr Uint32 kCap_ms = 60000;
  platform::sdl::SdlFrontEnd front_end("Korindel", {.scale = 1}, [](std::string_view) {});
  platform::Machine machine(front_end);
  platform::TextOutput text(machine);
  text.ShowCursor(false);
  text.Locate(5, 10);
  std::vector<Uint32> turns;
  bool shown = false;
  const Uint32 start_ms = SDL_GetTicks();
  front_end.set_keys_wanted([&](platform::Machine& m) {
    const bool underscore = platform::ScreenRow(m.video(), 4)[9] == '_';
    if (underscore != shown) turns.push_back(SDL_GetTicks());
    shown = underscore;
    if (turns.size() >= kTurnsWatched || SDL_GetTicks() - start_ms > kCap_ms) {
      m.keys().Push({.scan = 28, .character = 13});
    }
  });
  common::ReadAnswer(machine, text, 1, "YyNn");
  ASSERT_GE(turns.size(), kTurnsWatched);
  const double cycle_ms = 2.0 * static_cast<double>(turns.back() - turns.front()) /
                          static_cast<double>(turns.size() - 1);
  std::printf("answer line in the window: a cycle of %.0f ms\n", cycle_ms);
  RecordProperty("cycle_ms", static_cast<int>(cycle_ms));
}

}  // namespace
}  // namespace korindel
