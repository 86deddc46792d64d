#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace korindel::testing {

// How many of the window's pixels the X display shows otherwise than the
// window's own pixels (what the game drew into): none once every update
// has reached the display. Nothing when the window is not on X.
inline std::optional<long> PixelsTheDisplayShowsOtherwise() {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 16 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
  if (window == nullptr) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  const SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return std::nullopt;
  // Pixels SDL drew beyond the window that X has (it may believe in a
  // larger window than the display made) are pixels nobody sees.
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
    return std::nullopt;
  }
  const int width = std::min(surface->w, attributes.width);
  const int height = std::min(surface->h, attributes.height);
  long different = static_cast<long>(surface->w) * surface->h - static_cast<long>(width) * height;
  // Asking the display for its pixels waits until it has done all it was sent.
  XImage* image =
      XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t own = 0;
      std::memcpy(
          &own, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
      if ((XGetPixel(image, x, y) & 0xFFFFFF) != (own & 0xFFFFFF)) ++different;
    }
  }
  XDestroyImage(image);
  return different;
}

}  // namespace korindel::testing
