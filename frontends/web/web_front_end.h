#pragma once

#include <memory>
#include <string_view>

#include "frontends/common/host_holder.h"
#include "frontends/common/host_loop.h"
#include "frontends/web/browser_keys.h"
#include "machine/machine.h"

namespace korindel::platform::web {

class PageHost;

// The front end of the game in a web page: the host loop over the page's
// canvas, Web Audio, the page's keys and voice, and the real time of day.
// Waiting hands the page back to the browser until the next thing due, so
// a game that waits costs the page almost nothing.
class WebFrontEnd final : private HostHolder<PageHost>, public HostLoop {
 public:
  WebFrontEnd();
  ~WebFrontEnd() override;
  WebFrontEnd(const WebFrontEnd&) = delete;
  WebFrontEnd& operator=(const WebFrontEnd&) = delete;

  // A key went down in the page (the keyboard or the page's own key pad);
  // code names the physical key, for its release. True when the game took
  // it, so the browser must not act on it too.
  bool KeyDown(Machine& machine, const BrowserKey& key, std::string_view code, bool repeat);
  void KeyUp(std::string_view code);
  // The page lost the keyboard: no key is held any more.
  void ReleaseKeys() { ReleaseAll(); }
  // Reading the screens aloud, through the page's voice: on or off.
  void ToggleReadAloud();
  bool reading_aloud() const;
  // Says the screen again from the top, when reading aloud.
  void SayAgain(const Machine& machine);
};

}  // namespace korindel::platform::web
