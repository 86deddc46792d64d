#include "frontends/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/sdl/window_icon.h"
#include "frontends/sdl/x11_window_manager.h"

namespace korindel::platform::sdl {
namespace {

std::runtime_error SdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// The rows (or columns) of the picture that differ, as [first, end).
struct Span {
  int first = 0;
  int end = 0;
  bool empty() const { return end <= first; }
};

Span ChangedRows(const ScreenImage& before, const ScreenImage& after) {
  const auto row_bytes = static_cast<std::size_t>(after.width * 3);
  Span rows{after.height, 0};
  for (int y = 0; y < after.height; ++y) {
    const auto offset = static_cast<std::size_t>(y) * row_bytes;
    if (std::memcmp(before.rgb.data() + offset, after.rgb.data() + offset, row_bytes) != 0) {
      rows.first = std::min(rows.first, y);
      rows.end = y + 1;
    }
  }
  return rows;
}

Span ChangedColumns(const ScreenImage& before, const ScreenImage& after, Span rows) {
  Span columns{after.width, 0};
  for (int y = rows.first; y < rows.end; ++y) {
    for (int x = 0; x < after.width; ++x) {
      if (!(before.at(x, y) == after.at(x, y))) {
        columns.first = std::min(columns.first, x);
        columns.end = std::max(columns.end, x + 1);
      }
    }
  }
  return columns;
}

// The first window line (or column) that shows picture line p or a later
// one, when picture_size lines fill place_size lines by nearest neighbour.
int FirstShowing(int p, int picture_size, int place_size) {
  return (p * place_size + picture_size - 1) / picture_size;
}

}  // namespace

void SdlWindow::NameTheClass() {
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
}

const char* SdlWindow::RealDisplays() {
  const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  const bool wayland_reachable =
      (runtime != nullptr && runtime[0] == '/') || (wayland != nullptr && wayland[0] == '/');
  return wayland_reachable ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

SdlWindow::SdlWindow(const char* title, int scale, bool fullscreen, bool sound_off)
    : scale_(scale), title_(title) {
  // The window's own pixels, without a graphics card's help: a 640 x 400
  // picture needs none, and a software OpenGL would cost tens of
  // megabytes and a dozen threads. SDL_FRAMEBUFFER_ACCELERATION can still choose.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Rect desktop{0, 0, kScreenWidth, kScreenHeight * 6 / 5};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const WindowSize size = FirstWindowSize(scale, desktop.w, desktop.h);
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height, SDL_WINDOW_RESIZABLE));
  if (!window_) throw SdlError("cannot open the window");
  constexpr int kIconSize = 32;
  std::vector<std::uint32_t> icon = RubyIcon(kIconSize);
  if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
          icon.data(), kIconSize, kIconSize, 32, kIconSize * 4, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
  }
  if (SDL_GetWindowSurface(window_.get()) == nullptr) throw SdlError("cannot draw in the window");
  quick_update_ = std::make_unique<X11QuickUpdate>(window_.get());
  // Opened as a window first, so that the way back has a size to go back to.
  if (fullscreen) ToggleFullscreen();
  if (sound_off) ShowSoundOff(true);
}

void SdlWindow::ShowSoundOff(bool off) {
  SDL_SetWindowTitle(window_.get(), off ? (title_ + " (sound off: F12)").c_str() : title_.c_str());
}

void SdlWindow::Show(const ScreenImage& picture) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return;
  const PixelRect place = PictureRect(surface->w, surface->h, scale_);
  const bool whole = whole_ || place != shown_place_ || picture.width != shown_.width ||
                     picture.height != shown_.height;
  if (surface->format->BytesPerPixel != 4) {
    ShowWithBlit(*surface, picture, place);
  } else if (whole) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    ShowArea(*surface, picture, place, 0, picture.height, 0, picture.width);
    SDL_UpdateWindowSurface(window_.get());
  } else {
    const Span rows = ChangedRows(shown_, picture);
    if (rows.empty()) return;
    const Span columns = ChangedColumns(shown_, picture, rows);
    ShowSpans(*surface, picture, place, rows.first, rows.end, columns.first, columns.end);
  }
  shown_ = picture;
  shown_place_ = place;
  whole_ = false;
}

void SdlWindow::ShowPart(const ScreenImage& picture, const PixelRect& changed) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return;
  const PixelRect place = PictureRect(surface->w, surface->h, scale_);
  if (whole_ || place != shown_place_ || picture.width != shown_.width ||
      picture.height != shown_.height || surface->format->BytesPerPixel != 4) {
    Show(picture);
    return;
  }
  const int first_row = std::clamp(changed.y, 0, picture.height);
  const int end_row = std::clamp(changed.y + changed.height, first_row, picture.height);
  const int first_column = std::clamp(changed.x, 0, picture.width);
  const int end_column = std::clamp(changed.x + changed.width, first_column, picture.width);
  if (first_row == end_row || first_column == end_column) return;
  ShowSpans(*surface, picture, place, first_row, end_row, first_column, end_column);
  for (int y = first_row; y < end_row; ++y) {
    const auto at = static_cast<std::size_t>((y * picture.width + first_column) * 3);
    std::memcpy(shown_.rgb.data() + at, picture.rgb.data() + at,
                static_cast<std::size_t>((end_column - first_column) * 3));
  }
}

void SdlWindow::ShowSpans(SDL_Surface& surface, const ScreenImage& picture, const PixelRect& place,
                          int first_row, int end_row, int first_column, int end_column) {
  ShowArea(surface, picture, place, first_row, end_row, first_column, end_column);
  const int top = place.y + FirstShowing(first_row, picture.height, place.height);
  const int bottom = place.y + FirstShowing(end_row, picture.height, place.height);
  const int left = place.x + FirstShowing(first_column, picture.width, place.width);
  const int right = place.x + FirstShowing(end_column, picture.width, place.width);
  SDL_Rect changed{left, top, right - left, bottom - top};
  SDL_Rect visible{0, 0, surface.w, surface.h};
  SDL_Rect update{};
  if (SDL_IntersectRect(&changed, &visible, &update) && !quick_update_->Send(surface, update)) {
    SDL_UpdateWindowSurfaceRects(window_.get(), &update, 1);
  }
}

void SdlWindow::ShowArea(SDL_Surface& surface, const ScreenImage& picture, const PixelRect& place,
                         int first_row, int end_row, int first_column, int end_column) {
  const int top = std::max(0, place.y + FirstShowing(first_row, picture.height, place.height));
  const int bottom =
      std::min(surface.h, place.y + FirstShowing(end_row, picture.height, place.height));
  const int left = std::max(0, place.x + FirstShowing(first_column, picture.width, place.width));
  const int right =
      std::min(surface.w, place.x + FirstShowing(end_column, picture.width, place.width));
  if (top >= bottom || left >= right) return;
  // The picture column each window column shows.
  std::vector<int> source_column(static_cast<std::size_t>(right - left));
  for (int x = left; x < right; ++x) {
    source_column[static_cast<std::size_t>(x - left)] = (x - place.x) * picture.width / place.width;
  }
  std::vector<Uint32> mapped(static_cast<std::size_t>(picture.width));
  int mapped_row = -1;
  if (SDL_MUSTLOCK(&surface)) SDL_LockSurface(&surface);
  for (int y = top; y < bottom; ++y) {
    const int row = (y - place.y) * picture.height / place.height;
    if (row != mapped_row) {
      for (int column = first_column; column < end_column; ++column) {
        const Rgb colour = picture.at(column, row);
        mapped[static_cast<std::size_t>(column)] =
            SDL_MapRGB(surface.format, colour.red, colour.green, colour.blue);
      }
      mapped_row = row;
    }
    auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = left; x < right; ++x) {
      line[x] = mapped[static_cast<std::size_t>(source_column[static_cast<std::size_t>(x - left)])];
    }
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

// For a window whose pixels are not four bytes: SDL's own scaling, all at once.
void SdlWindow::ShowWithBlit(SDL_Surface& surface, const ScreenImage& picture,
                             const PixelRect& place) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture.rgb.data()), picture.width, picture.height, 24,
      picture.width * 3, SDL_PIXELFORMAT_RGB24);
  if (source == nullptr) return;
  SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
  SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_BlitScaled(source, nullptr, &surface, &target);
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(window_.get());
}

ScreenImage SdlWindow::ReadBack() {
  ScreenImage pixels;
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return pixels;
  const PixelRect& place = shown_place_;
  pixels.width = place.width;
  pixels.height = place.height;
  pixels.rgb.assign(static_cast<std::size_t>(place.width * place.height * 3), 0);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const int bytes = surface->format->BytesPerPixel;
  for (int y = 0; y < place.height; ++y) {
    for (int x = 0; x < place.width; ++x) {
      const int wx = place.x + x;
      const int wy = place.y + y;
      if (wx < 0 || wy < 0 || wx >= surface->w || wy >= surface->h) continue;
      const Uint8* at =
          static_cast<const Uint8*>(surface->pixels) + wy * surface->pitch + wx * bytes;
      Uint32 value = 0;
      std::memcpy(&value, at, static_cast<std::size_t>(bytes));
      const auto offset = static_cast<std::size_t>((y * place.width + x) * 3);
      SDL_GetRGB(value, surface->format, &pixels.rgb[offset], &pixels.rgb[offset + 1],
                 &pixels.rgb[offset + 2]);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return pixels;
}

void SdlWindow::ToggleFullscreen() {
  SDL_Window* window = window_.get();
  if (covering_) {
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    covering_ = false;
  } else if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window, 0);
  } else if (DisplayFillsTheScreenWhenAsked(window)) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
    SDL_Rect display{0, 0, windowed_.w, windowed_.h};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    covering_ = true;
  }
  whole_ = true;
}

}  // namespace korindel::platform::sdl
