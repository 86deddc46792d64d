#include "frontends/sdl/key_translation.h"

#include <array>
#include <utility>

#include "frontends/common/pc_keys.h"

namespace korindel::platform::sdl {
namespace {

// SDL's names for the keys that type no text.
constexpr std::array<std::pair<SDL_Keycode, HostKey>, 36> kHostKeys = {{
    {SDLK_RETURN, HostKey::kEnter},
    {SDLK_KP_ENTER, HostKey::kPadEnter},
    {SDLK_ESCAPE, HostKey::kEscape},
    {SDLK_BACKSPACE, HostKey::kBackspace},
    {SDLK_TAB, HostKey::kTab},
    {SDLK_UP, HostKey::kUp},
    {SDLK_DOWN, HostKey::kDown},
    {SDLK_LEFT, HostKey::kLeft},
    {SDLK_RIGHT, HostKey::kRight},
    {SDLK_HOME, HostKey::kHome},
    {SDLK_END, HostKey::kEnd},
    {SDLK_PAGEUP, HostKey::kPageUp},
    {SDLK_PAGEDOWN, HostKey::kPageDown},
    {SDLK_INSERT, HostKey::kInsert},
    {SDLK_DELETE, HostKey::kDelete},
    {SDLK_KP_0, HostKey::kPad0},
    {SDLK_KP_1, HostKey::kPad1},
    {SDLK_KP_2, HostKey::kPad2},
    {SDLK_KP_3, HostKey::kPad3},
    {SDLK_KP_4, HostKey::kPad4},
    {SDLK_KP_5, HostKey::kPad5},
    {SDLK_KP_6, HostKey::kPad6},
    {SDLK_KP_7, HostKey::kPad7},
    {SDLK_KP_8, HostKey::kPad8},
    {SDLK_KP_9, HostKey::kPad9},
    {SDLK_KP_PERIOD, HostKey::kPadPoint},
    {SDLK_F1, HostKey::kF1},
    {SDLK_F2, HostKey::kF2},
    {SDLK_F3, HostKey::kF3},
    {SDLK_F4, HostKey::kF4},
    {SDLK_F5, HostKey::kF5},
    {SDLK_F6, HostKey::kF6},
    {SDLK_F7, HostKey::kF7},
    {SDLK_F8, HostKey::kF8},
    {SDLK_F9, HostKey::kF9},
    {SDLK_F10, HostKey::kF10},
}};

}  // namespace

std::optional<KeyPress> KeyForKeyDown(SDL_Keycode keycode, Uint16 modifiers) {
  for (const auto& [sdl_key, host_key] : kHostKeys) {
    if (sdl_key == keycode) return KeyForHostKey(host_key, (modifiers & KMOD_NUM) != 0);
  }
  // Ctrl with a letter types a control code, and no text event comes.
  if ((modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0 && keycode >= SDLK_a &&
      keycode <= SDLK_z) {
    return KeyForControlLetter(static_cast<char>('a' + (keycode - SDLK_a)));
  }
  return std::nullopt;
}

}  // namespace korindel::platform::sdl
