#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace korindel::platform::sdl {

// The PC key for a key going down that types no text of its own: the
// arrows, function keys, editing keys, Enter, ESC, Backspace, Tab, the
// number pad without Num Lock, and Ctrl with a letter. Keys that type a
// character give nothing here; their text arrives as a text event.
std::optional<KeyPress> KeyForKeyDown(SDL_Keycode keycode, Uint16 modifiers);

// The PC keys for text typed on whatever layout the player has: each
// character as its code page 437 byte (so £ is 156), with the scan code of
// the PC's US keyboard. Characters the PC cannot show are dropped.
std::vector<KeyPress> KeysForText(std::string_view utf8);

}  // namespace korindel::platform::sdl
