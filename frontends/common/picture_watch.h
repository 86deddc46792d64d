#pragma once

#include <cstdint>

#include "frontends/common/picture_layout.h"
#include "machine/machine.h"
#include "machine/screen_image.h"

namespace korindel::platform {

// Tells a front end when the picture it shows must be composed again: when
// the video memory's generation changed (palette and background touch it
// too), the blink phase turned while some cell blinks, or the cursor moved
// or turned. The screen image is rendered again only for a new generation;
// a blink or a cursor turn alone composes only the cells it touches.
class PictureWatch {
 public:
  // cursor_by_host: the front end shows the cursor itself (CursorMarkOf)
  // and lets its host blink it, so the picture never holds the cursor.
  PictureWatch(bool monochrome, bool cursor_by_host)
      : monochrome_(monochrome), cursor_by_host_(cursor_by_host) {}

  struct Update {
    const ScreenImage* picture = nullptr;  // nothing when the shown picture still holds
    bool new_screen = false;               // the video memory changed since the last picture
    PixelRect changed;                     // where the picture differs from the last one
  };
  // The picture as it looks at now_ms, when it differs from the one shown
  // last (or always, and whole, when forced).
  Update Look(Machine& machine, double now_ms, bool force = false);
  // When, after now_ms, the next blink or cursor turn that matters falls.
  double NextTurn_ms(const Machine& machine, double now_ms) const;

 private:
  struct Shown {
    std::uint64_t generation = 0;
    bool blinking_lit = true;
    bool cursor_shown = false;
    int cursor_row = 0;
    int cursor_column = 0;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  Shown StateNow(const Machine& machine, double now_ms);
  // The cells a blink or a cursor turn touched, put back from the rendered
  // screen with the new moment; gives the part of the picture they cover.
  PixelRect ComposeTurnedCells(const VideoMemory& video, const Shown& state);

  bool monochrome_;
  bool cursor_by_host_;
  bool anything_shown_ = false;
  Shown shown_;
  ScreenImage rendered_;  // the screen before blink and cursor
  std::uint64_t rendered_generation_ = 0;
  ScreenImage picture_;
  bool has_blinking_cells_ = false;
  std::uint64_t blink_checked_generation_ = ~std::uint64_t{0};
};

}  // namespace korindel::platform
