/*
 * Decides whether the shown picture still holds and, if not, makes the next one with as little
 * work as it can. Look reduces the screen, blink phase and cursor to a small state and compares it
 * with the one shown last. A new generation or a forced look composes the whole picture; otherwise
 * only the turned cells are redone. Two images are kept for this: the plain rendered screen, and
 * the picture with blink and cursor applied.
 */
#include "frontends/common/picture_watch.h"

#include <algorithm>

#include "frontends/common/display_picture.h"

namespace korindel::platform {

PictureWatch::Shown PictureWatch::StateNow(const Machine& machine, double now_ms) {
  const VideoMemory& video = machine.video();
  // The cells are searched once per generation; the starting value of all ones makes the first
  // look search them.
  if (video.generation() != blink_checked_generation_) {
    has_blinking_cells_ = HasBlinkingCells(video);
    blink_checked_generation_ = video.generation();
  }
  const CursorState& cursor = video.cursor();
  Shown state;
  state.generation = video.generation();
  // Stays true while no cell blinks, so a turn of the phase alone asks for no new picture.
  state.blinking_lit = !has_blinking_cells_ || BlinkClock::CharactersLit(now_ms);
  state.cursor_shown =
      !cursor_by_host_ && !video.graphics() && cursor.visible && BlinkClock::CursorLit(now_ms);
  // A hidden cursor leaves row and column at 0, so its moves do not count as a change.
  if (state.cursor_shown) {
    state.cursor_row = cursor.row;
    state.cursor_column = cursor.column;
  }
  return state;
}

PictureWatch::Update PictureWatch::Look(Machine& machine, double now_ms, bool force) {
  const Shown state = StateNow(machine, now_ms);
  if (anything_shown_ && !force && state == shown_) return {};
  const VideoMemory& video = machine.video();
  const bool new_screen = !anything_shown_ || state.generation != shown_.generation;
  PixelRect changed;
  if (new_screen || force || picture_.width == 0 || video.generation() != rendered_generation_) {
    if (video.generation() != rendered_generation_ || rendered_.width == 0) {
      rendered_ =
          RenderScreen(video, machine.graphics().palette(), machine.graphics().background());
      rendered_generation_ = video.generation();
    }
    // A copy, because ComposeTurnedCells later takes clean cells from rendered_.
    picture_ = rendered_;
    ApplyDisplayMoment(picture_, video,
                       DisplayMoment{.blinking_lit = state.blinking_lit,
                                     .cursor_lit = state.cursor_shown,
                                     .monochrome = monochrome_});
    changed = {0, 0, picture_.width, picture_.height};
  } else {
    changed = ComposeTurnedCells(video, state);
  }
  // Replaced only now, since ComposeTurnedCells needs the old cursor place and blink phase.
  shown_ = state;
  anything_shown_ = true;
  return {&picture_, new_screen, changed};
}

PixelRect PictureWatch::ComposeTurnedCells(const VideoMemory& video, const Shown& state) {
  const DisplayMoment moment{.blinking_lit = state.blinking_lit,
                             .cursor_lit = state.cursor_shown,
                             .monochrome = monochrome_};
  const int cell_width = picture_.width / video.columns();
  const int cell_height = picture_.height / VideoMemory::kRows;
  // The bounds start inside out, so that if no cell is composed bottom stays at or below top and
  // the result is an empty rectangle.
  int top = picture_.height, bottom = 0, left = picture_.width, right = 0;
  const auto compose = [&](int row, int column) {
    if (row < 0 || row >= VideoMemory::kRows || column < 0 || column >= video.columns()) return;
    for (int y = row * cell_height; y < (row + 1) * cell_height; ++y) {
      const auto at = static_cast<std::size_t>((y * picture_.width + column * cell_width) * 3);
      // The cell is put back clean first; the old blink or cursor would otherwise remain under the
      // new moment.
      std::copy_n(rendered_.rgb.begin() + static_cast<std::ptrdiff_t>(at), cell_width * 3,
                  picture_.rgb.begin() + static_cast<std::ptrdiff_t>(at));
    }
    ApplyDisplayMomentToCell(picture_, video, moment, row, column);
    top = std::min(top, row * cell_height);
    bottom = std::max(bottom, (row + 1) * cell_height);
    left = std::min(left, column * cell_width);
    right = std::max(right, (column + 1) * cell_width);
  };
  // The cell the cursor left is redone as well as its new one. With cells 8 pixels wide, a move
  // from column 3 to 10 in one row gives a rectangle from x 24 to 88.
  if (shown_.cursor_shown) compose(shown_.cursor_row, shown_.cursor_column);
  if (state.cursor_shown) compose(state.cursor_row, state.cursor_column);
  if (state.blinking_lit != shown_.blinking_lit) {
    for (int row = 0; row < VideoMemory::kRows; ++row) {
      for (int column = 0; column < video.columns(); ++column) {
        if ((video.attribute(row, column) & 0x80) != 0) compose(row, column);
      }
    }
  }
  return bottom <= top ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

double PictureWatch::NextTurn_ms(const Machine& machine, double now_ms) const {
  const VideoMemory& video = machine.video();
  // Uses the blinking cells found by the last Look, so a screen changed since then needs a Look
  // first.
  const bool cursor_matters = !cursor_by_host_ && !video.graphics() && video.cursor().visible;
  return BlinkClock::NextChange_ms(now_ms, has_blinking_cells_, cursor_matters);
}

}  // namespace korindel::platform
