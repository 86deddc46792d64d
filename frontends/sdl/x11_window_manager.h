#pragma once

#include <SDL.h>

namespace korindel::platform::sdl {

// Whether the display puts a window on the whole screen when SDL asks. On
// X that is the window manager's doing, and only one that names
// _NET_WM_STATE_FULLSCREEN among what it supports does it: with none, or
// an older one, the window would keep its size while SDL drew for the
// whole screen. Away from X the display always does it.
bool DisplayFillsTheScreenWhenAsked(SDL_Window* window);

}  // namespace korindel::platform::sdl
