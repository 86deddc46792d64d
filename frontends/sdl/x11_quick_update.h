#pragma once

#include <SDL.h>

#include <memory>

namespace korindel::platform::sdl {

// Sends part of the window's pixels to an X display without waiting for
// the display's answer. SDL waits for that answer after every update of
// the window, a second wake-up for each turn of the cursor; this sends the
// cells and lets the game go back to sleep. Away from X, or when X's
// library cannot be reached, Send says no and the window updates through SDL.
class X11QuickUpdate {
 public:
  explicit X11QuickUpdate(SDL_Window* window);
  ~X11QuickUpdate();
  X11QuickUpdate(const X11QuickUpdate&) = delete;
  X11QuickUpdate& operator=(const X11QuickUpdate&) = delete;

  // Sends this rectangle of the window's surface (SDL's own pixels of the
  // window); false when it cannot.
  bool Send(const SDL_Surface& surface, const SDL_Rect& rect);

 private:
  struct Calls;
  std::unique_ptr<Calls> calls_;
};

}  // namespace korindel::platform::sdl
