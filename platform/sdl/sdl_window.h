#pragma once

#include <SDL.h>

#include "platform/screen_image.h"
#include "platform/sdl/picture_layout.h"
#include "platform/sdl/sdl_handles.h"

namespace korindel::platform::sdl {

// The player's window: shows a screen picture scaled without blur, keeps
// it 4:3 or at a whole scale, and goes full screen and back.
class SdlWindow {
 public:
  // Throws std::runtime_error when no window can be opened.
  SdlWindow(const char* title, int scale, bool fullscreen);

  // Shows the picture; when read_back is given, also fills it with the
  // window's pixels where the picture lies, as the screen shows them.
  void Show(const ScreenImage& picture, ScreenImage* read_back = nullptr);
  void ToggleFullscreen();
  Uint32 id() const { return SDL_GetWindowID(window_.get()); }

 private:
  void EnsureTexture(int width, int height);

  int scale_;
  WindowHandle window_;
  RendererHandle renderer_;
  TextureHandle texture_;
  int texture_width_ = 0;
  int texture_height_ = 0;
};

}  // namespace korindel::platform::sdl
