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
#include <optional>
#include <string>
#include <vector>

#include "driver/window_run.h"
#include "frontends/sdl/sdl_front_end.h"
#include "machine/screen_text.h"
#include "tests/frontends/sdl/display_pixels.h"
#include "tests/frontends/sdl/one_program_window.h"
#include "tests/frontends/sdl/sdl_events.h"
#include "tests/frontends/sdl/window_on_x.h"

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
  std::string window_class = "(no window)";
  ASSERT_NO_FATAL_FAILURE(testing::PlayOneProgramInAWindow(
      [] { return std::make_unique<WaitingProgram>(); }, {},
      [&](platform::sdl::WindowFrontEnd& /*front_end*/, platform::Machine& /*machine*/) {
        window_class = testing::WindowClassOnX();
        testing::PushQuit();
      }));
  ASSERT_NE(DesktopEntryValue("StartupWMClass"), "");
  EXPECT_EQ(window_class, DesktopEntryValue("StartupWMClass"));
}

// F12 turns the sound off and on; the title says while it is off, and
// the game's own screen is not touched.
TEST(DesktopWindow, SaysInItsTitleWhileTheSoundIsOff) {
  std::vector<std::string> titles;
  std::vector<std::string> screens;
  std::chrono::steady_clock::time_point pressed;
  ASSERT_NO_FATAL_FAILURE(testing::PlayOneProgramInAWindow(
      [] { return std::make_unique<WaitingProgram>(); }, {"--mute"},
      [&](platform::sdl::WindowFrontEnd& /*front_end*/, platform::Machine& machine) {
        const std::string title = SDL_GetWindowTitle(testing::GameWindow());
        // A generous cap on waiting for the key to be taken.
        if (!titles.empty() && title == titles.back() &&
            std::chrono::steady_clock::now() - pressed < std::chrono::seconds(60)) {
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
      }));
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

// What the display shows once the window stands where it was asked to at
// `asked`; nothing while it is still on its way. A generous cap on waiting
// for the display, which settles in a few milliseconds: after it, the
// window as it stands (its pixels looked at only where it was asked to be).
std::optional<Settled> SettledAt(const SDL_Rect& wanted,
                                 std::chrono::steady_clock::time_point asked,
                                 platform::sdl::WindowFrontEnd& front_end,
                                 platform::Machine& machine) {
  const bool in_place = testing::WindowPlaceOnX() == wanted;
  if (!in_place && std::chrono::steady_clock::now() - asked < std::chrono::seconds(60)) {
    return std::nullopt;
  }
  Settled now;
  now.place = testing::WindowPlaceOnX();
  now.picture_width = front_end.CaptureWindow(machine).width;
  if (now.place == wanted) {
    now.pixels_not_shown = testing::PixelsTheDisplayShowsOtherwise().value_or(-1);
  }
  return now;
}

// Moved, then made larger by the player: each time the display shows the
// whole picture again, laid out for the window's new size.
TEST(DesktopWindow, MovedOrResizedShowsTheWholePictureAgain) {
  SDL_Rect first{};
  std::vector<SDL_Rect> wanted;
  std::vector<Settled> settled;
  std::chrono::steady_clock::time_point asked;
  ASSERT_NO_FATAL_FAILURE(testing::PlayOneProgramInAWindow(
      [] { return std::make_unique<WaitingProgram>(); }, {},
      [&](platform::sdl::WindowFrontEnd& front_end, platform::Machine& machine) {
        SDL_Window* window = testing::GameWindow();
        if (first.w == 0) {
          first = testing::WindowPlaceOnX();
          wanted = {{first.x + 37, first.y + 23, first.w, first.h},
                    {first.x + 37, first.y + 23, 800, 600}};
          SDL_SetWindowPosition(window, wanted[0].x, wanted[0].y);
          asked = std::chrono::steady_clock::now();
          return;
        }
        const std::optional<Settled> now =
            SettledAt(wanted[settled.size()], asked, front_end, machine);
        if (!now) return;
        settled.push_back(*now);
        if (settled.size() == 1) {
          SDL_SetWindowSize(window, wanted[1].w, wanted[1].h);
          asked = std::chrono::steady_clock::now();
        } else {
          testing::PushQuit();
        }
      }));
  ASSERT_EQ(settled.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "moved" : "resized");
    EXPECT_TRUE(settled[k].place == wanted[k]) << settled[k].place.w << "x" << settled[k].place.h;
    EXPECT_EQ(settled[k].picture_width, wanted[k].w);  // 4:3 fills the width of a 4:3 window
    EXPECT_EQ(settled[k].pixels_not_shown, 0);
  }
}

TEST(DesktopWindow, FillsTheScreenAndComesBackWithTheWholePicture) {
  SDL_Rect windowed{};
  SDL_Rect screen{};
  std::vector<Settled> settled;
  std::chrono::steady_clock::time_point asked;
  ASSERT_NO_FATAL_FAILURE(testing::PlayOneProgramInAWindow(
      [] { return std::make_unique<WaitingProgram>(); }, {},
      [&](platform::sdl::WindowFrontEnd& front_end, platform::Machine& machine) {
        if (windowed.w == 0) {
          windowed = testing::WindowPlaceOnX();
          SDL_GetDisplayBounds(0, &screen);
          testing::PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
          asked = std::chrono::steady_clock::now();
          return;
        }
        const std::optional<Settled> now =
            SettledAt(settled.empty() ? screen : windowed, asked, front_end, machine);
        if (!now) return;
        settled.push_back(*now);
        if (settled.size() == 1) {
          testing::PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
          asked = std::chrono::steady_clock::now();
        } else {
          testing::PushQuit();
        }
      }));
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
