// The window's keyboard as the program sees it: SDL's events in, the PC's
// key queue out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "frontends/common/typematic.h"
#include "frontends/sdl/sdl_front_end.h"
#include "machine/machine.h"
#include "machine/stop_running.h"
#include "tests/frontends/sdl/sdl_events.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::platform::sdl {
namespace {

using ::korindel::testing::PushKeyEvent;
using ::korindel::testing::PushText;

class WindowKeys : public ::testing::Test {
 protected:
  explicit WindowKeys(WindowOptions options = {.scale = 1})
      : front_end("Korindel", options, [](std::string_view) {}) {}

  std::vector<KeyPress> Typed() {
    front_end.Idle(machine);
    std::vector<KeyPress> keys;
    while (const auto key = machine.keys().Pop()) keys.push_back(*key);
    return keys;
  }

  SdlFrontEnd front_end;
  Machine machine{front_end};
};

TEST_F(WindowKeys, TheHostsOwnRepeatIsDroppedWithItsText) {
  PushKeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
  PushText("a");
  PushKeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, 0, 1);
  PushText("a");
  PushKeyEvent(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP, 0, 1);
  PushKeyEvent(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A);
  PushText("b");
  EXPECT_EQ(Typed(), (std::vector<KeyPress>{{30, 'a'}, {48, 'b'}}));
}

TEST_F(WindowKeys, FullScreenAndMuteKeysAreTheWindowsNotTheGames) {
  PushKeyEvent(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12);
  PushKeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  PushKeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  PushKeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_EQ(Typed(), (std::vector<KeyPress>{{28, 13}}));
}

TEST_F(WindowKeys, AHeldKeyIsHandedToTheLoopsRepeatAndLetGo) {
  // The pace of the repeat is the host loop's, tested on simulated time;
  // here the window's key down holds the key and its key up lets it go.
  PushKeyEvent(SDL_KEYDOWN, SDLK_DOWN, SDL_SCANCODE_DOWN);
  EXPECT_EQ(Typed(), (std::vector<KeyPress>{{80, 0}}));
  PushKeyEvent(SDL_KEYUP, SDLK_DOWN, SDL_SCANCODE_DOWN);
  Typed();
  // Let go: the next wait has no repeat to wake for, and none comes.
  const std::uint64_t passes = front_end.passes();
  front_end.WaitForKey(machine);
  EXPECT_TRUE(machine.keys().empty());
  EXPECT_EQ(front_end.passes(), passes + 1);
}

TEST_F(WindowKeys, TheQueueHoldsFifteenKeysAsThePcsDid) {
  PushText("abcdefghijklmnopqrst");
  EXPECT_EQ(Typed().size(), KeyQueue::kCapacity);
}

TEST_F(WindowKeys, ClosingTheWindowStopsTheRunAtTheNextWait) {
  testing::PushQuit();
  EXPECT_THROW(front_end.Idle(machine), StopRunning);
}

class MonochromeWindow : public WindowKeys {
 protected:
  MonochromeWindow() : WindowKeys({.scale = 1, .monochrome = true}) {}
};

TEST_F(MonochromeWindow, GivesTheToolkitItsMonochromeColours) {
  EXPECT_TRUE(machine.monochrome_display());
  EXPECT_TRUE(ScreenToolkit(machine, ".").monochrome());
}

}  // namespace
}  // namespace korindel::platform::sdl
