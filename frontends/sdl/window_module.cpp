// The window module's one entry: the game's programs load this module only
// when they open a window, so their other runs never load SDL.
#include "frontends/sdl/sdl_front_end.h"
#include "frontends/sdl/window_front_end.h"

extern "C" void KorindelOpenWindow(
    const korindel::platform::sdl::WindowOpening& request,
    std::unique_ptr<korindel::platform::sdl::WindowFrontEnd>& opened);

extern "C" void KorindelOpenWindow(
    const korindel::platform::sdl::WindowOpening& request,
    std::unique_ptr<korindel::platform::sdl::WindowFrontEnd>& opened) {
  opened = korindel::platform::sdl::OpenSdlWindow(request);
}
