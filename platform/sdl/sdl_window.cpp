/*
 * Opens one window with a renderer and draws a 24-bit picture in it, on black. Each Show uploads
 * the picture into a streaming texture, asks PictureRect where it belongs in the current output,
 * and copies it there. The texture is kept between calls and made anew only when the picture's
 * size changes.
 */
#include "platform/sdl/sdl_window.h"

#include <stdexcept>
#include <string>

namespace korindel::platform::sdl {
namespace {

// Call it straight after the failing SDL call, since SDL_GetError gives the latest error.
std::runtime_error SdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlWindow::SdlWindow(const char* title, int scale, bool fullscreen) : scale_(scale) {
  // These bounds are the fallback when SDL cannot tell the desktop's; six fifths of the height
  // makes up for the PC's tall pixels.
  SDL_Rect desktop{0, 0, kScreenWidth, kScreenHeight * 6 / 5};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const WindowSize size = FirstWindowSize(scale, desktop.w, desktop.h);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height, flags));
  if (!window_) throw SdlError("cannot open the window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) throw SdlError("cannot draw in the window");
  // The PC's pixels stay sharp at any size.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
}

void SdlWindow::EnsureTexture(int width, int height) {
  // The scale-quality hint is read when a texture is made, so the constructor sets it before any
  // call gets here.
  if (texture_ && texture_width_ == width && texture_height_ == height) return;
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB24,
                                   SDL_TEXTUREACCESS_STREAMING, width, height));
  if (!texture_) throw SdlError("cannot make the screen's picture");
  texture_width_ = width;
  texture_height_ = height;
}

void SdlWindow::Show(const ScreenImage& picture, ScreenImage* read_back) {
  EnsureTexture(picture.width, picture.height);
  SDL_UpdateTexture(texture_.get(), nullptr, picture.rgb.data(), picture.width * 3);
  int output_width = 0;
  int output_height = 0;
  // Measured on every call, in pixels rather than window units: the window can be resized, and on
  // a high-DPI display the two differ.
  SDL_GetRendererOutputSize(renderer_.get(), &output_width, &output_height);
  const PixelRect place = PictureRect(output_width, output_height, scale_);
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
  // Read before the present, after which the back buffer's contents are undefined.
  if (read_back != nullptr) {
    read_back->width = place.width;
    read_back->height = place.height;
    read_back->rgb.assign(static_cast<std::size_t>(place.width * place.height * 3), 0);
    SDL_RenderReadPixels(renderer_.get(), &target, SDL_PIXELFORMAT_RGB24, read_back->rgb.data(),
                         place.width * 3);
  }
  SDL_RenderPresent(renderer_.get());
}

void SdlWindow::ToggleFullscreen() {
  // SDL_WINDOW_FULLSCREEN is one of the bits of the desktop variant, so this test finds either
  // kind.
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace korindel::platform::sdl
