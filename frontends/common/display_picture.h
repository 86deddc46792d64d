#pragma once

#include "machine/screen_image.h"
#include "machine/video_memory.h"

namespace korindel::platform {

// How a text screen looks at one moment on a monitor: blinking characters
// lit or dark, the cursor lit or dark, colour or monochrome.
struct DisplayMoment {
  bool blinking_lit = true;
  bool cursor_lit = true;
  bool monochrome = false;
};

// The picture the window shows: the machine's screen image with the
// moment's blink, cursor and monitor applied (graphics mode has neither a
// cursor nor blinking, and keeps its colours).
ScreenImage ComposePicture(const VideoMemory& video, int palette, int background_colour,
                           const DisplayMoment& moment);
// The same on a screen image already rendered from this video memory.
void ApplyDisplayMoment(ScreenImage& image, const VideoMemory& video, const DisplayMoment& moment);
// The same for one text cell (0-based) only, its part of the cursor too.
void ApplyDisplayMomentToCell(ScreenImage& image, const VideoMemory& video,
                              const DisplayMoment& moment, int row, int column);

// The cursor as a mark on the picture: where (in the picture's pixels),
// how big and in which colour it shows when lit. A front end that lets its
// host blink the cursor draws this itself.
struct CursorMark {
  bool shown = false;  // a text screen with a visible cursor
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Rgb colour;
  friend bool operator==(const CursorMark&, const CursorMark&) = default;
};
CursorMark CursorMarkOf(const VideoMemory& video, int picture_width, bool monochrome);

// True when some cell of a text screen has the blink bit.
bool HasBlinkingCells(const VideoMemory& video);

// The colours a monochrome monitor gives an attribute: grey or white on
// black, black on grey for reverse video, nothing for black on black.
struct MonochromeColours {
  Rgb foreground;
  Rgb background;
};
MonochromeColours MonochromeColoursOf(int attribute);

// The card's blink: characters every 16 frames of 60, the cursor every 8.
struct BlinkClock {
  static constexpr double kCharacterHalf_ms = 16 * 1000.0 / 60;
  static constexpr double kCursorHalf_ms = 8 * 1000.0 / 60;
  static bool CharactersLit(double now_ms);
  static bool CursorLit(double now_ms);
  // The next moment after now_ms when one of the phases that matter turns.
  static double NextChange_ms(double now_ms, bool characters_matter, bool cursor_matters);
};

}  // namespace korindel::platform
