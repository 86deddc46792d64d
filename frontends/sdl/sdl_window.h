#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "frontends/common/picture_layout.h"
#include "frontends/sdl/sdl_handles.h"
#include "frontends/sdl/x11_quick_update.h"
#include "machine/screen_image.h"

namespace korindel::platform::sdl {

// The player's window: shows a screen picture scaled without blur, 4:3 or
// at a whole scale, and goes full screen and back. It draws into the
// window's own pixels and sends the display only the part of the picture
// that changed, so a blinking cursor costs one cell, not a frame.
class SdlWindow {
 public:
  // The class docks and task bars match the window to its menu entry by
  // (the entry's StartupWMClass, its own name): the same for all the
  // game's programs, on X and on Wayland.
  static constexpr const char* kWindowClass = "org.example.korindel";
  // Gives the display the window's class; called before SDL's video starts,
  // which reads it then. A class the player set in the environment stays.
  static void NameTheClass();
  // The displays a window may open on, the desktop's or the console's.
  // Wayland only where its socket can be: without XDG_RUNTIME_DIR its
  // library would print a complaint at every try.
  static const char* RealDisplays();

  // Throws std::runtime_error when no window can be opened.
  SdlWindow(const char* title, int scale, bool fullscreen, bool sound_off = false);

  // While the sound is off the title says so (the game's own screen stays
  // as the PC showed it): a door's tune not heard is not a key lost.
  void ShowSoundOff(bool off);

  void Show(const ScreenImage& picture);
  // The same picture but for the rectangle given (in its pixels): only that
  // part is compared with nothing, copied and sent.
  void ShowPart(const ScreenImage& picture, const PixelRect& changed);
  // The window was resized or uncovered: the next Show draws it all.
  void Invalidate() { whole_ = true; }
  // The window's pixels where the picture lies, as the display has them.
  ScreenImage ReadBack();
  // Alt+Enter: the whole screen, and back to the window as the player left
  // it. Where the display would not fill the screen when asked (X with no
  // window manager, or one without full screens), the window itself is
  // made the screen's size, without its frame, and is put back after.
  void ToggleFullscreen();

 private:
  void ShowArea(SDL_Surface& surface, const ScreenImage& picture, const PixelRect& place,
                int first_row, int end_row, int first_column, int end_column);
  void ShowSpans(SDL_Surface& surface, const ScreenImage& picture, const PixelRect& place,
                 int first_row, int end_row, int first_column, int end_column);
  void ShowWithBlit(SDL_Surface& surface, const ScreenImage& picture, const PixelRect& place);

  int scale_;
  std::string title_;
  WindowHandle window_;
  // Parts of the window go to an X display without waiting for its answer.
  std::unique_ptr<X11QuickUpdate> quick_update_;
  ScreenImage shown_;
  PixelRect shown_place_;
  bool whole_ = true;
  bool covering_ = false;  // the full screen of our own, sized and placed over the display
  SDL_Rect windowed_{};    // where the window was, and its size, before it covered the display
};

}  // namespace korindel::platform::sdl
