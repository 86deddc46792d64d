#pragma once

namespace korindel::platform::sdl {

// How the player wants the window and the sound.
struct WindowOptions {
  bool fullscreen = false;
  int scale = 0;  // 0: 4:3 filling the window; N: each PC pixel N × N
  bool monochrome = false;
  bool muted = false;
  int volume_percent = 50;
  // The screens read aloud (F11 switches), at this many words a minute.
  bool read_aloud = false;
  int speech_rate_wpm = 150;
};

}  // namespace korindel::platform::sdl
