#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "frontends/sdl/window_front_end.h"
#include "frontends/sdl/window_options.h"
#include "machine/clock.h"
#include "machine/machine.h"
#include "machine/screen_image.h"

namespace korindel::platform::sdl {

// The player's front end: one window that shows the video memory, the
// speaker on the sound card, the keyboard, and the real time of day.
// Waiting sleeps until the next key, the next blink or cursor turn, the
// next feed of a sounding tune, or, for a loop that reads the clock, the
// next tick of the PC's timer, so a game that waits costs almost nothing.
// Closing the window stops the run (platform::StopRunning) at the next wait.
class SdlFrontEnd final : public WindowFrontEnd {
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

  const Clock& clock() const override { return clock_; }
  void Idle(Machine& machine) override;
  void WaitForKey(Machine& machine) override;
  void IdleUntil(Machine& machine, float due_s) override;
  int PollPause(Machine& machine, int most_polls) override;
  void KeyQueueEmpty(Machine& machine) override;
  bool monochrome_display() const override;

  void set_keys_wanted(std::function<void(Machine&)> keys_wanted) override;
  ScreenImage CaptureWindow(Machine& machine) override;
  const WindowTimings& timings() const override;

 private:
  struct Parts;
  RealClock clock_;
  std::unique_ptr<Parts> parts_;
};

// The window in this process, without the module: for tests.
std::unique_ptr<WindowFrontEnd> OpenSdlWindow(const WindowOpening& request);

}  // namespace korindel::platform::sdl
