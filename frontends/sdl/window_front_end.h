#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "frontends/common/host_loop.h"
#include "frontends/sdl/window_options.h"
#include "machine/machine.h"
#include "machine/screen_image.h"

// The player's window as the rest of the game sees it, free of SDL: the
// window itself is opened by code that may live in a module of its own.
namespace korindel::platform::sdl {

// A front end with a window, a sound card and a keyboard: the host loop
// over the window's host.
class WindowFrontEnd : public HostLoop {
 public:
  using HostLoop::HostLoop;
  // Called each time the program finds the key queue empty, after the
  // window's own events were read (tests type from here); while it is
  // set, the loop wakes at every tick of the timer.
  virtual void set_keys_wanted(std::function<void(Machine&)> keys_wanted) = 0;
  // Draws the screen now and gives back the window's pixels of it.
  virtual ScreenImage CaptureWindow(Machine& machine) = 0;
};

// What opening the window needs: warn hears what the player should know
// but that does not stop the game; started is when the run began, for the
// time to the first picture.
struct WindowOpening {
  const char* title = "";
  WindowOptions options;
  std::function<void(std::string_view)> warn;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Opens the window; throws std::runtime_error when it cannot.
using WindowOpener = std::function<std::unique_ptr<WindowFrontEnd>(const WindowOpening&)>;

// The name the window module's opener goes by, and its type: it fills
// opened, or throws as a WindowOpener does.
inline constexpr const char* kWindowModuleOpener = "KorindelOpenWindow";
using WindowModuleOpener = void(const WindowOpening& request,
                                std::unique_ptr<WindowFrontEnd>& opened);

}  // namespace korindel::platform::sdl
