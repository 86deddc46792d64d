#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "frontends/common/host_holder.h"
#include "frontends/sdl/window_front_end.h"
#include "frontends/sdl/window_options.h"
#include "machine/machine.h"
#include "machine/screen_image.h"

namespace korindel::platform::sdl {

class SdlHost;

// The player's front end: the host loop over one window that shows the
// video memory, the speaker on the sound card, the keyboard, and the real
// time of day. Closing the window stops the run (platform::StopRunning)
// at the next pass.
class SdlFrontEnd final : private HostHolder<SdlHost>, public WindowFrontEnd {
 public:
  // Opens the window; throws std::runtime_error when it cannot. warn hears
  // what the player should know but that does not stop the game; started
  // is when the run began, for the time to the first picture.
  SdlFrontEnd(const char* title, const WindowOptions& options,
              std::function<void(std::string_view)> warn,
              std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());
  ~SdlFrontEnd() override;
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  void set_keys_wanted(std::function<void(Machine&)> keys_wanted) override;
  ScreenImage CaptureWindow(Machine& machine) override;
};

// The window in this process, without the module: for tests.
std::unique_ptr<WindowFrontEnd> OpenSdlWindow(const WindowOpening& request);

}  // namespace korindel::platform::sdl
