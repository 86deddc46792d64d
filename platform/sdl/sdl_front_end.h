#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/screen_image.h"
#include "platform/sdl/window_options.h"

namespace korindel::platform::sdl {

// Figures a run can report about itself, in milliseconds.
struct WindowTimings {
  double first_picture_ms = -1.0;  // from the start the front end was given, -1 before it
  int keys_shown = 0;              // key presses followed by a changed picture
  double longest_key_to_picture_ms = 0.0;
  double total_key_to_picture_ms = 0.0;
};

// The player's front end: one window that shows the video memory, the
// speaker on the sound card, the keyboard, and the real time of day.
// Waiting sleeps until the next key, the next blink or cursor turn, the
// next feed of a sounding tune, or, for a loop that reads the clock, the
// next tick of the PC's timer, so a game that waits costs almost nothing.
// Closing the window stops the run (platform::StopRunning) at the next wait.
class SdlFrontEnd final : public FrontEnd {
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
  void KeyQueueEmpty(Machine& machine) override;
  bool monochrome_display() const override;

  // Called each time the program finds the key queue empty, before the
  // window's own events are read (tests type from here).
  void set_keys_wanted(std::function<void(Machine&)> keys_wanted);
  // Draws the screen now and gives back the window's pixels of it.
  ScreenImage CaptureWindow(Machine& machine);
  const WindowTimings& timings() const;

 private:
  struct Parts;
  RealClock clock_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace korindel::platform::sdl
