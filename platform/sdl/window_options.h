#pragma once

namespace korindel::platform::sdl {

// How the player wants the window and the sound.
struct WindowOptions {
  bool fullscreen = false;
  int scale = 0;  // 0: 4:3 filling the window; N: each PC pixel N × N
  bool monochrome = false;
  bool muted = false;
  int volume_percent = 50;
};

}  // namespace korindel::platform::sdl
