#pragma once

#include <SDL.h>

#include <memory>

namespace korindel::platform::sdl {

// Owning handles for SDL's objects: each is destroyed by its own call.
struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

// One SDL subsystem, started for as long as this lives.
class SubsystemHandle {
 public:
  // A display now and then refuses a client for a moment (a busy X
  // server): a subsystem may be tried a few times before it counts as absent.
  explicit SubsystemHandle(Uint32 flags, int attempts = 1) : flags_(Start(flags, attempts)) {}
  ~SubsystemHandle() {
    if (flags_ != 0) SDL_QuitSubSystem(flags_);
  }
  SubsystemHandle(const SubsystemHandle&) = delete;
  SubsystemHandle& operator=(const SubsystemHandle&) = delete;
  bool started() const { return flags_ != 0; }

 private:
  static Uint32 Start(Uint32 flags, int attempts) {
    constexpr Uint32 kPauseBetweenAttempts_ms = 100;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
      if (SDL_InitSubSystem(flags) == 0) return flags;
      if (attempt < attempts) SDL_Delay(kPauseBetweenAttempts_ms);
    }
    return 0;
  }

  Uint32 flags_;
};

}  // namespace korindel::platform::sdl
