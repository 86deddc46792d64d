/*
 * Asks an X display's root window which window manager hints are supported and looks for the full
 * screen one among them. The answer starts as true and is kept when the question cannot be put:
 * another video system, no library or a missing function. Once the question can be put, only
 * finding the atom in the list gives true.
 */
#include "frontends/sdl/x11_window_manager.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace korindel::platform::sdl {

bool DisplayFillsTheScreenWhenAsked(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return true;
  }
  // X's library, reached through the copy SDL loaded for itself.
  void* library = SDL_LoadObject("libX11.so.6");
  if (library == nullptr) return true;
  const auto intern_atom =
      reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(library, "XInternAtom"));
  const auto get_property = reinterpret_cast<decltype(&XGetWindowProperty)>(
      SDL_LoadFunction(library, "XGetWindowProperty"));
  const auto root_window = reinterpret_cast<decltype(&XDefaultRootWindow)>(
      SDL_LoadFunction(library, "XDefaultRootWindow"));
  const auto free = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(library, "XFree"));
  bool fills = true;
  if (intern_atom != nullptr && get_property != nullptr && root_window != nullptr &&
      free != nullptr) {
    Display* display = info.info.x11.display;
    // With False, XInternAtom creates a name the server does not know yet, so a missing hint shows
    // up as an absent property and not as a failed lookup here.
    const Atom supported = intern_atom(display, "_NET_SUPPORTED", False);
    const Atom full_screen = intern_atom(display, "_NET_WM_STATE_FULLSCREEN", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* atoms = nullptr;
    fills = false;
    // The length 4096 counts 32-bit units, so up to 4096 atoms are read. An absent property still
    // returns Success, but with no atoms to search, and fills stays false.
    if (get_property(display, root_window(display), supported, 0, 4096, False, XA_ATOM, &type,
                     &format, &count, &left, &atoms) == Success &&
        atoms != nullptr) {
      // Xlib hands back format 32 data as an array of longs, even where a long has 64 bits, which
      // is why it can be read as Atom.
      if (format == 32) {
        const auto* listed = reinterpret_cast<const Atom*>(atoms);
        for (unsigned long i = 0; i < count && !fills; ++i) fills = listed[i] == full_screen;
      }
      free(atoms);
    }
  }
  // Unloaded last, since the function pointers above, free among them, lead into this library.
  SDL_UnloadObject(library);
  return fills;
#else
  (void)window;
  return true;
#endif
}

}  // namespace korindel::platform::sdl
