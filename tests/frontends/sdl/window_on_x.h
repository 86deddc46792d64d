#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace korindel::testing {

// The game's window as SDL knows it, or nullptr.
inline SDL_Window* GameWindow() {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 16 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
  return window;
}

// The class X knows the game's window by (WM_CLASS), "" when it cannot tell.
std::string WindowClassOnX() {
  SDL_Window* window = GameWindow();
  if (window == nullptr) return "";
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return "";
  XClassHint hint{};
  if (XGetClassHint(info.info.x11.display, info.info.x11.window, &hint) == 0) return "";
  const std::string name = hint.res_class != nullptr ? hint.res_class : "";
  XFree(hint.res_name);
  XFree(hint.res_class);
  return name;
}

// Where X has the game's window and how large, as the display shows it
// (not as SDL believes it); empty when there is no window on X.
inline SDL_Rect WindowPlaceOnX() {
  SDL_Window* window = GameWindow();
  if (window == nullptr) return {};
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
    return {};
  int x = 0;
  int y = 0;
  ::Window child = 0;
  XTranslateCoordinates(info.info.x11.display, info.info.x11.window, attributes.root, 0, 0, &x, &y,
                        &child);
  return {x, y, attributes.width, attributes.height};
}

}  // namespace korindel::testing
