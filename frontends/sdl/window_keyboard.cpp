/*
 * Turns SDL's key and text events into key presses for the host loop. KeyDown types a key at once
 * when KeyForKeyDown knows it; otherwise it remembers the key, and Text types the characters that
 * SDL sends next. KeyUp ends both the loop's hold and that wait.
 */
#include "frontends/sdl/window_keyboard.h"

#include <vector>

#include "frontends/common/pc_keys.h"
#include "frontends/sdl/key_translation.h"

namespace korindel::platform::sdl {

WindowRequest WindowKeyboard::KeyDown(const SDL_KeyboardEvent& event, HostLoop& loop,
                                      Machine& machine, double now_ms) {
  const SDL_Keycode keycode = event.keysym.sym;
  const Uint16 modifiers = event.keysym.mod;
  const int key_id = event.keysym.scancode;
  const auto key = KeyForKeyDown(keycode, modifiers);
  if (event.repeat != 0) {
    // The host's own repeat: ours is the PC's. A character key's repeat
    // also brings a text event, which goes the same way.
    swallow_next_text_ = !key && (keycode & SDLK_SCANCODE_MASK) == 0;
    return WindowRequest::kNone;
  }
  // A fresh press clears a flag left by a repeat that brought no text; otherwise this key's own
  // text would be dropped.
  swallow_next_text_ = false;
  if ((keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0) {
    return WindowRequest::kToggleFullscreen;
  }
  if (keycode == kMuteKey) return WindowRequest::kToggleMute;
  if (keycode == kReadAloudKey) return WindowRequest::kToggleReadAloud;
  if (keycode == kSayAgainKey) return WindowRequest::kSayAgain;
  // The window's own keys have returned by now, so they leave a held game key as it is.
  loop.ReleaseAll();
  text_key_.reset();
  if (key) {
    loop.Type(machine, *key);
    loop.Hold(key_id, *key, now_ms);
  } else {
    text_key_ = key_id;
    text_key_down_ms_ = now_ms;
  }
  return WindowRequest::kNone;
}

void WindowKeyboard::KeyUp(const SDL_KeyboardEvent& event, HostLoop& loop) {
  loop.Release(event.keysym.scancode);
  if (text_key_ == event.keysym.scancode) text_key_.reset();
}

void WindowKeyboard::Text(const SDL_TextInputEvent& event, HostLoop& loop, Machine& machine) {
  if (swallow_next_text_) {
    swallow_next_text_ = false;
    return;
  }
  const std::vector<KeyPress> keys = KeysForText(event.text);
  for (const KeyPress key : keys) loop.Type(machine, key);
  // The hold counts from when the key went down, not from when its text came. Text that gives
  // several keys is typed but not held, and neither is a key released before its text.
  if (text_key_ && keys.size() == 1) loop.Hold(*text_key_, keys.front(), text_key_down_ms_);
  text_key_.reset();
}

}  // namespace korindel::platform::sdl
