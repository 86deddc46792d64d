#pragma once

#include <SDL.h>

#include <optional>

#include "frontends/common/host_loop.h"
#include "machine/keyboard.h"
#include "machine/machine.h"

namespace korindel::platform::sdl {

// What a key asks of the window itself rather than of the game.
enum class WindowRequest { kNone, kToggleFullscreen, kToggleMute, kToggleReadAloud, kSayAgain };

// The window's key and text events as the PC's keyboard: (scan, character)
// pairs handed to the host loop, which repeats a held key at the PC's pace.
// Alt+Enter, F12 (sound), F11 (reading aloud) and F9 (say the screen
// again) belong to the window and never reach the game.
class WindowKeyboard {
 public:
  static constexpr SDL_Keycode kMuteKey = SDLK_F12;
  static constexpr SDL_Keycode kReadAloudKey = SDLK_F11;
  static constexpr SDL_Keycode kSayAgainKey = SDLK_F9;

  WindowRequest KeyDown(const SDL_KeyboardEvent& event, HostLoop& loop, Machine& machine,
                        double now_ms);
  void KeyUp(const SDL_KeyboardEvent& event, HostLoop& loop);
  void Text(const SDL_TextInputEvent& event, HostLoop& loop, Machine& machine);

 private:
  bool swallow_next_text_ = false;
  std::optional<int> text_key_;  // a character key down whose text is still to come
  double text_key_down_ms_ = 0.0;
};

}  // namespace korindel::platform::sdl
