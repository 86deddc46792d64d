#pragma once

#include <SDL.h>

#include <cstring>

namespace korindel::testing {

// A key going down (or, repeat 1, down still, SDL's own repeat) or up, as
// the window's event queue would get it.
inline void PushKeyEvent(Uint32 type, SDL_Keycode keycode, SDL_Scancode scancode,
                         Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat;
  event.key.keysym.sym = keycode;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = modifiers;
  SDL_PushEvent(&event);
}

// A key pressed and let go.
inline void PushKey(SDL_Keycode keycode, SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE) {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
    PushKeyEvent(type, keycode, scancode, modifiers);
}

// Text typed, as the window's text events bring it.
inline void PushText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  SDL_PushEvent(&event);
}

// The window closed by its close button.
inline void PushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

}  // namespace korindel::testing
