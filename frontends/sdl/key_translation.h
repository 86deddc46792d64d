#pragma once

#include <SDL.h>

#include <optional>

#include "machine/keyboard.h"

namespace korindel::platform::sdl {

// The PC key for a key going down that types no text of its own (see
// frontends/common/pc_keys.h), and Ctrl with a letter. Keys that type a
// character give nothing here; their text arrives as a text event.
std::optional<KeyPress> KeyForKeyDown(SDL_Keycode keycode, Uint16 modifiers);

}  // namespace korindel::platform::sdl
