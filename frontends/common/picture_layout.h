#pragma once

namespace korindel::platform {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The PC's screen seen as 640 × 400 pixels (the graphics mode's 320 × 200
// doubled), as a monitor showed it: 4:3.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 400;

// Where the picture goes in a window of the given size. Scale 0 fills as
// much of the window as a 4:3 picture can; scale N shows each of the
// 640 × 400 pixels as N × N (less when the window is too small, never less
// than 1). Either way the picture is centred, with black around it.
PixelRect PictureRect(int window_width, int window_height, int scale);

// The window's first size: N times the screen for scale N; for 4:3 the
// largest multiple of 640 × 480 that fits the desktop, at least 640 × 480.
struct WindowSize {
  int width = 0;
  int height = 0;
};
WindowSize FirstWindowSize(int scale, int desktop_width, int desktop_height);

}  // namespace korindel::platform
