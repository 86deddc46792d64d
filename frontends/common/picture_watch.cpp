#include "frontends/common/picture_watch.h"

#include "frontends/common/display_picture.h"

namespace korindel::platform {

PictureWatch::Shown PictureWatch::StateNow(const Machine& machine, double now_ms) {
  const VideoMemory& video = machine.video();
  if (video.generation() != blink_checked_generation_) {
    has_blinking_cells_ = HasBlinkingCells(video);
    blink_checked_generation_ = video.generation();
  }
  const CursorState& cursor = video.cursor();
  Shown state;
  state.generation = video.generation();
  state.blinking_lit = !has_blinking_cells_ || BlinkClock::CharactersLit(now_ms);
  state.cursor_shown =
      !cursor_by_host_ && !video.graphics() && cursor.visible && BlinkClock::CursorLit(now_ms);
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
  if (video.generation() != rendered_generation_ || rendered_.width == 0) {
    rendered_ = RenderScreen(video, machine.graphics().palette(), machine.graphics().background());
    rendered_generation_ = video.generation();
  }
  picture_ = rendered_;
  ApplyDisplayMoment(picture_, video,
                     DisplayMoment{.blinking_lit = state.blinking_lit,
                                   .cursor_lit = state.cursor_shown,
                                   .monochrome = monochrome_});
  const bool new_screen = !anything_shown_ || state.generation != shown_.generation;
  shown_ = state;
  anything_shown_ = true;
  return {&picture_, new_screen};
}

double PictureWatch::NextTurn_ms(const Machine& machine, double now_ms) const {
  const VideoMemory& video = machine.video();
  const bool cursor_matters = !cursor_by_host_ && !video.graphics() && video.cursor().visible;
  return BlinkClock::NextChange_ms(now_ms, has_blinking_cells_, cursor_matters);
}

}  // namespace korindel::platform
