// The window as the desktop sees it: its class is the one the menu entry
// names, so a dock shows the running game under the game's own icon; and
// Alt+Enter fills the screen with the whole picture and comes back to the
// window as it was, even on a display with no window manager; moved or
// resized, it shows the whole picture again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "driver/window_run.h"
#include "frontends/sdl/sdl_front_end.h"
#include "machine/screen_text.h"
#include "tests/frontends/sdl/display_pixels.h"
#include "tests/frontends/sdl/sdl_events.h"
#include "tests/frontends/sdl/test_window_place.h"
#include "tests/frontends/sdl/window_on_x.h"
#include "tests/support/temporary_directory.h"

namespace korindel {
namespace {

// The value of a key of the menu entry, "" when it has none.
std::string DesktopEntryValue(const std::string& key) {
  std::ifstream entry(std::string(KORINDEL_SOURCE_DIR) + "/data/korindel.desktop");
  std::string line;
  while (std::getline(entry, line)) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

// Waits for a key and stops the game.
class WaitingProgram final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    context.machine.ReadKey();
    context.handoff.Write(state::handoff_byte::kDispatch, '9');
  }
};

TEST(DesktopWindow, HasTheClassItsMenuEntryNames) {
  testing::TemporaryDirectory dir;
  driver::ProgramRegistry registry;
  registry.Add('0', [] { return std::make_unique<WaitingProgram>(); });
  std::string window_class = "(no window)";
  driver::WindowRunPlace place = testing::TestWindowPlace("korindel-play");
  place.window_opened = [&](platform::sdl::WindowFrontEnd& front_end) {
    front_end.set_keys_wanted([&](platform::Machine&) {
      window_class = testing::WindowClassOnX();
      testing::PushQuit();
    });
  };
  std::string err;
  const driver::RunOutput output{[](std::string_view) {},
                                 [&](std::string_view text) { err += text; }};
  const std::string data = dir.path().string();
  ASSERT_EQ(driver::RunWindowGame({"--dir", data}, registry, place, output),
            driver::kWindowExitDone)
      << err;
  ASSERT_NE(DesktopEntryValue("StartupWMClass"), "");
  EXPECT_EQ(window_class, DesktopEntryValue("StartupWMClass"));
}

// F12 turns the sound off and on; the title says while it is off, and
// the game's own screen is not touched.
TEST(DesktopWindow, SaysInItsTitleWhileTheSoundIsOff) {
  testing::TemporaryDirectory dir;
  driver::ProgramRegistry registry;
  registry.Add('0', [] { return std::make_unique<WaitingProgram>(); });
  std::vector<std::string> titles;
  std::vector<std::string> screens;
  std::chrono::steady_clock::time_point pressed;
  driver::WindowRunPlace place = testing::TestWindowPlace("korindel-play");
  place.window_opened = [&](platform::sdl::WindowFrontEnd& front_end) {
    front_end.set_keys_wanted([&](platform::Machine& machine) {
      const std::string title = SDL_GetWindowTitle(testing::GameWindow());
      // A generous cap on waiting for the key to be taken.
      if (!titles.empty() && title == titles.back() &&
          std::chrono::steady_clock::now() - pressed < std::chrono::seconds(20)) {
        return;
      }
      titles.push_back(title);
      screens.push_back(platform::ScreenAsUtf8(machine.video()));
      if (titles.size() < 3) {
        testing::PushKey(SDLK_F12, SDL_SCANCODE_F12);
        pressed = std::chrono::steady_clock::now();
      } else {
        testing::PushQuit();
      }
    });
  };
  std::string err;
  const driver::RunOutput output{[](std::string_view) {},
                                 [&](std::string_view text) { err += text; }};
  const std::string data = dir.path().string();
  ASSERT_EQ(driver::RunWindowGame({"--dir", data, "--mute"}, registry, place, output),
            driver::kWindowExitDone)
      << err;
  EXPECT_EQ(titles, (std::vector<std::string>{"Korindel (sound off: F12)", "Korindel",
                                              "Korindel (sound off: F12)"}));
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(screens[1], screens[0]);
  EXPECT_EQ(screens[2], screens[0]);
}

// What the display showed once the window had settled after an Alt+Enter.
struct Settled {
  SDL_Rect place{};            // the window on the display
  int picture_width = 0;       // the picture drawn in it
  long pixels_not_shown = -1;  // the window's pixels the display shows otherwise
};

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Moved, then made larger by the player: each time the display shows the
// whole picture again, laid out for the window's new size.
TEST(DesktopWindow, MovedOrResizedShowsTheWholePictureAgain) {
  testing::TemporaryDirectory dir;
  driver::ProgramRegistry registry;
  registry.Add('0', [] { return std::make_unique<WaitingProgram>(); });
  SDL_Rect first{};
  std::vector<SDL_Rect> wanted;
  std::vector<Settled> settled;
  std::chrono::steady_clock::time_point asked;
  driver::WindowRunPlace place = testing::TestWindowPlace("korindel-play");
  place.window_opened = [&](platform::sdl::WindowFrontEnd& front_end) {
    front_end.set_keys_wanted([&](platform::Machine& machine) {
      SDL_Window* window = testing::GameWindow();
      if (first.w == 0) {
        first = testing::WindowPlaceOnX();
        wanted = {{first.x + 37, first.y + 23, first.w, first.h},
                  {first.x + 37, first.y + 23, 800, 600}};
        SDL_SetWindowPosition(window, wanted[0].x, wanted[0].y);
        asked = std::chrono::steady_clock::now();
        return;
      }
      // A generous cap on waiting for the display, which settles in a few milliseconds.
      if (!(testing::WindowPlaceOnX() == wanted[settled.size()]) &&
          std::chrono::steady_clock::now() - asked < std::chrono::seconds(20)) {
        return;
      }
      Settled now;
      now.place = testing::WindowPlaceOnX();
      now.picture_width = front_end.CaptureWindow(machine).width;
      now.pixels_not_shown = testing::PixelsTheDisplayShowsOtherwise().value_or(-1);
      settled.push_back(now);
      if (settled.size() == 1) {
        SDL_SetWindowSize(window, wanted[1].w, wanted[1].h);
        asked = std::chrono::steady_clock::now();
      } else {
        testing::PushQuit();
      }
    });
  };
  std::string err;
  const driver::RunOutput output{[](std::string_view) {},
                                 [&](std::string_view text) { err += text; }};
  const std::string data = dir.path().string();
  ASSERT_EQ(driver::RunWindowGame({"--dir", data}, registry, place, output),
            driver::kWindowExitDone)
      << err;
  ASSERT_EQ(settled.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "moved" : "resized");
    EXPECT_TRUE(settled[k].place == wanted[k]) << settled[k].place.w << "x" << settled[k].place.h;
    EXPECT_EQ(settled[k].picture_width, wanted[k].w);  // 4:3 fills the width of a 4:3 window
    EXPECT_EQ(settled[k].pixels_not_shown, 0);
  }
}

TEST(DesktopWindow, FillsTheScreenAndComesBackWithTheWholePicture) {
  testing::TemporaryDirectory dir;
  driver::ProgramRegistry registry;
  registry.Add('0', [] { return std::make_unique<WaitingProgram>(); });
  SDL_Rect windowed{};
  SDL_Rect screen{};
  std::vector<Settled> settled;
  std::chrono::steady_clock::time_point asked;
  driver::WindowRunPlace place = testing::TestWindowPlace("korindel-play");
  place.window_opened = [&](platform::sdl::WindowFrontEnd& front_end) {
    front_end.set_keys_wanted([&](platform::Machine& machine) {
      // A generous cap on waiting for the display, which settles in a few milliseconds.
      constexpr auto kLongestWait = std::chrono::seconds(20);
      if (windowed.w == 0) {
        windowed = testing::WindowPlaceOnX();
        SDL_GetDisplayBounds(0, &screen);
        testing::PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
        asked = std::chrono::steady_clock::now();
        return;
      }
      const SDL_Rect wanted = settled.empty() ? screen : windowed;
      if (!(testing::WindowPlaceOnX() == wanted) &&
          std::chrono::steady_clock::now() - asked < kLongestWait) {
        return;
      }
      Settled now;
      now.place = testing::WindowPlaceOnX();
      now.picture_width = front_end.CaptureWindow(machine).width;
      if (now.place == wanted)
        now.pixels_not_shown = testing::PixelsTheDisplayShowsOtherwise().value_or(-1);
      settled.push_back(now);
      if (settled.size() == 1) {
        testing::PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
        asked = std::chrono::steady_clock::now();
      } else {
        testing::PushQuit();
      }
    });
  };
  std::string err;
  const driver::RunOutput output{[](std::string_view) {},
                                 [&](std::string_view text) { err += text; }};
  const std::string data = dir.path().string();
  ASSERT_EQ(driver::RunWindowGame({"--dir", data}, registry, place, output),
            driver::kWindowExitDone)
      << err;
  ASSERT_EQ(settled.size(), 2u);
  ASSERT_GT(screen.w, windowed.w);
  // The whole screen: the window covers it, and the 4:3 picture fills its width.
  EXPECT_TRUE(settled[0].place == screen) << settled[0].place.w << "x" << settled[0].place.h;
  EXPECT_EQ(settled[0].picture_width, std::min(screen.w, screen.h * 4 / 3));
  EXPECT_EQ(settled[0].pixels_not_shown, 0);
  // Back: where it was, as large as it was, the picture whole again.
  EXPECT_TRUE(settled[1].place == windowed) << settled[1].place.w << "x" << settled[1].place.h;
  EXPECT_EQ(settled[1].picture_width, windowed.w);
  EXPECT_EQ(settled[1].pixels_not_shown, 0);
}

}  // namespace
}  // namespace korindel
