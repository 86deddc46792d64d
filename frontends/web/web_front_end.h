#pragma once

#include <memory>
#include <string_view>

#include "frontends/web/browser_keys.h"
#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::platform::web {

// Figures a page can report about itself, in milliseconds.
struct PageTimings {
  double first_picture_ms = -1.0;  // from the page's start, -1 before it
  int keys_shown = 0;              // key presses followed by a changed picture
  double longest_key_to_picture_ms = 0.0;
  double total_key_to_picture_ms = 0.0;
};

// The front end of the game in a web page: the picture in the page's
// canvas, the speaker through Web Audio, the page's keys, the real time of
// day. Waiting hands the page back to the browser until the next key, the
// next blink or cursor turn, or the next tick of the PC's timer, so a game
// that waits costs the page almost nothing.
class WebFrontEnd final : public FrontEnd {
 public:
  WebFrontEnd();
  ~WebFrontEnd() override;
  WebFrontEnd(const WebFrontEnd&) = delete;
  WebFrontEnd& operator=(const WebFrontEnd&) = delete;

  const Clock& clock() const override { return clock_; }
  void Idle(Machine& machine) override;
  void WaitForKey(Machine& machine) override;
  void IdleUntil(Machine& machine, float due_s) override;
  int PollPause(Machine& machine, int most_polls) override;
  void KeyQueueEmpty(Machine& machine) override;

  // A key went down in the page (the keyboard or the page's own key pad);
  // code names the physical key, for its release. True when the game took
  // it, so the browser must not act on it too.
  bool KeyDown(Machine& machine, const BrowserKey& key, std::string_view code, bool repeat);
  void KeyUp(std::string_view code);
  // The page lost the keyboard: no key is held any more.
  void ReleaseKeys();
  // Reading the screens aloud, through the page's voice: on or off.
  void ToggleReadAloud();
  bool reading_aloud() const;
  // Says the screen again from the top, when reading aloud.
  void SayAgain(const Machine& machine);
  const PageTimings& timings() const;

 private:
  struct Parts;
  RealClock clock_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace korindel::platform::web
