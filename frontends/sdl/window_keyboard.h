#pragma once

#include <SDL.h>

#include <optional>

#include "frontends/common/typematic.h"
#include "machine/keyboard.h"

namespace korindel::platform::sdl {

// What a key asks of the window itself rather than of the game.
enum class WindowRequest { kNone, kToggleFullscreen, kToggleMute, kToggleReadAloud, kSayAgain };

// The window's key and text events as the PC's keyboard: (scan, character)
// pairs into the machine's queue, repeated at the PC's pace while held.
// Alt+Enter, F12 (sound), F11 (reading aloud) and F9 (say the screen
// again) belong to the window and never reach the game.
class WindowKeyboard {
 public:
  static constexpr SDL_Keycode kMuteKey = SDLK_F12;
  static constexpr SDL_Keycode kReadAloudKey = SDLK_F11;
  static constexpr SDL_Keycode kSayAgainKey = SDLK_F9;

  WindowRequest KeyDown(const SDL_KeyboardEvent& event, KeyQueue& queue, double now_ms);
  void KeyUp(const SDL_KeyboardEvent& event);
  void Text(const SDL_TextInputEvent& event, KeyQueue& queue);
  // Types the repeats of a held key that have fallen due.
  void Repeat(KeyQueue& queue, double now_ms);
  void FocusLost() { typematic_.ReleaseAll(); }
  std::optional<double> next_repeat_ms() const { return typematic_.next_due_ms(); }

  // When (in SDL ticks) the first key went into the queue that the screen
  // has not answered yet; the window clears it when a new picture shows.
  std::optional<Uint32> typed_since_ticks() const { return typed_since_ticks_; }
  void PictureShown() { typed_since_ticks_.reset(); }

 private:
  void Push(KeyQueue& queue, KeyPress key, Uint32 ticks);

  Typematic typematic_;
  bool swallow_next_text_ = false;
  std::optional<int> text_key_;  // a character key down whose text is still to come
  double text_key_down_ms_ = 0.0;
  std::optional<Uint32> typed_since_ticks_;
};

}  // namespace korindel::platform::sdl
