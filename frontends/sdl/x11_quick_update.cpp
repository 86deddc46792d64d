/*
 * Puts a rectangle of the window's pixels on an X display through Xlib functions looked up at run
 * time. The constructor gathers the functions, the window's visual and depth, and a graphics
 * context, and stores them in calls_ only when all of it worked. Send takes an empty calls_ as its
 * sign to return false, so a failed setup needs no other flag. Built without SDL's X11 driver, the
 * class keeps the same shape and Send always returns false.
 */
#include "frontends/sdl/x11_quick_update.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

namespace korindel::platform::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)

// X's library, reached through the copy SDL loaded for itself: the window
// module links no X library of its own.
struct X11QuickUpdate::Calls {
  void* library = nullptr;
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  decltype(&XCreateImage) create_image = nullptr;
  decltype(&XPutImage) put_image = nullptr;
  decltype(&XFlush) flush = nullptr;
  decltype(&XFree) free = nullptr;
  decltype(&XFreeGC) free_gc = nullptr;

  ~Calls() {
    // The context goes first, because free_gc points into the library unloaded on the next line.
    // It also needs SDL's display still open, which SdlWindow ensures by declaring quick_update_
    // after window_, so that it is destroyed earlier.
    if (gc != nullptr) free_gc(display, gc);
    if (library != nullptr) SDL_UnloadObject(library);
  }

  template <typename Function>
  bool Load(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
  }
};

X11QuickUpdate::X11QuickUpdate(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to know the layout of info, so it must be set before the call.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  auto calls = std::make_unique<Calls>();
  calls->library = SDL_LoadObject("libX11.so.6");
  if (calls->library == nullptr) return;
  decltype(&XGetWindowAttributes) get_attributes = nullptr;
  decltype(&XCreateGC) create_gc = nullptr;
  if (!calls->Load(calls->create_image, "XCreateImage") ||
      !calls->Load(calls->put_image, "XPutImage") || !calls->Load(calls->flush, "XFlush") ||
      !calls->Load(calls->free, "XFree") || !calls->Load(calls->free_gc, "XFreeGC") ||
      !calls->Load(get_attributes, "XGetWindowAttributes") ||
      !calls->Load(create_gc, "XCreateGC")) {
    return;
  }
  calls->display = info.info.x11.display;
  calls->window = info.info.x11.window;
  XWindowAttributes attributes{};
  if (get_attributes(calls->display, calls->window, &attributes) == 0) return;
  // SDL's pixels of the window are in the window's own visual, four bytes a pixel.
  if (attributes.depth != 24 && attributes.depth != 32) return;
  calls->visual = attributes.visual;
  calls->depth = attributes.depth;
  calls->gc = create_gc(calls->display, calls->window, 0, nullptr);
  if (calls->gc == nullptr) return;
  // Any earlier return drops the local calls, whose destructor releases whatever had been
  // acquired.
  calls_ = std::move(calls);
}

bool X11QuickUpdate::Send(const SDL_Surface& surface, const SDL_Rect& rect) {
  if (!calls_ || surface.format->BytesPerPixel != 4) return false;
  Calls& x = *calls_;
  // The image only wraps the surface's pixels. It spans the whole surface, so the same rect.x and
  // rect.y serve as source and destination.
  XImage* image =
      x.create_image(x.display, x.visual, static_cast<unsigned>(x.depth), ZPixmap, 0,
                     static_cast<char*>(surface.pixels), static_cast<unsigned>(surface.w),
                     static_cast<unsigned>(surface.h), 32, surface.pitch);
  if (image == nullptr) return false;
  // The pixels are copied into the request here: SDL may draw on at once.
  x.put_image(x.display, x.window, x.gc, image, rect.x, rect.y, rect.x, rect.y,
              static_cast<unsigned>(rect.w), static_cast<unsigned>(rect.h));
  // XFlush pushes the buffered request out without a round trip; without it the cells could sit in
  // Xlib's buffer while the game sleeps.
  x.flush(x.display);
  image->data = nullptr;  // SDL's, not X's to free
  x.free(image);
  return true;
}

#else

struct X11QuickUpdate::Calls {};
X11QuickUpdate::X11QuickUpdate(SDL_Window* /*window*/) {}
bool X11QuickUpdate::Send(const SDL_Surface& /*surface*/, const SDL_Rect& /*rect*/) {
  return false;
}

#endif

// Defined here because unique_ptr can delete Calls only where its type is complete.
X11QuickUpdate::~X11QuickUpdate() = default;

}  // namespace korindel::platform::sdl
