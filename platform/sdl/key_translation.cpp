#include "platform/sdl/key_translation.h"

#include <array>

#include "platform/code_page_437.h"
#include "platform/typed_keys.h"

namespace korindel::platform::sdl {
namespace {

struct KeyEntry {
  SDL_Keycode keycode;
  KeyPress key;
};

// Keys that are the same whether Num Lock is on or not.
constexpr std::array kFixedKeys = {
    KeyEntry{SDLK_RETURN, {scan::kEnter, 13}},     KeyEntry{SDLK_KP_ENTER, {scan::kEnter, 13}},
    KeyEntry{SDLK_ESCAPE, {scan::kEscape, 27}},    KeyEntry{SDLK_BACKSPACE, {scan::kBackspace, 8}},
    KeyEntry{SDLK_TAB, {scan::kTab, 9}},           KeyEntry{SDLK_UP, {scan::kUp, 0}},
    KeyEntry{SDLK_DOWN, {scan::kDown, 0}},         KeyEntry{SDLK_LEFT, {scan::kLeft, 0}},
    KeyEntry{SDLK_RIGHT, {scan::kRight, 0}},       KeyEntry{SDLK_HOME, {scan::kHome, 0}},
    KeyEntry{SDLK_END, {scan::kEnd, 0}},           KeyEntry{SDLK_PAGEUP, {scan::kPageUp, 0}},
    KeyEntry{SDLK_PAGEDOWN, {scan::kPageDown, 0}}, KeyEntry{SDLK_INSERT, {scan::kInsert, 0}},
    KeyEntry{SDLK_DELETE, {scan::kDelete, 0}},
};

// The number pad as editing keys, when Num Lock is off (with it on, the
// digits arrive as text).
constexpr std::array kPadKeys = {
    KeyEntry{SDLK_KP_7, {scan::kHome, 0}},   KeyEntry{SDLK_KP_8, {scan::kUp, 0}},
    KeyEntry{SDLK_KP_9, {scan::kPageUp, 0}}, KeyEntry{SDLK_KP_4, {scan::kLeft, 0}},
    KeyEntry{SDLK_KP_6, {scan::kRight, 0}},  KeyEntry{SDLK_KP_1, {scan::kEnd, 0}},
    KeyEntry{SDLK_KP_2, {scan::kDown, 0}},   KeyEntry{SDLK_KP_3, {scan::kPageDown, 0}},
    KeyEntry{SDLK_KP_0, {scan::kInsert, 0}}, KeyEntry{SDLK_KP_PERIOD, {scan::kDelete, 0}},
};

std::optional<KeyPress> Find(const auto& table, SDL_Keycode keycode) {
  for (const KeyEntry& entry : table) {
    if (entry.keycode == keycode) return entry.key;
  }
  return std::nullopt;
}

// Decodes one UTF-8 character from the front of text; a broken sequence
// gives U+FFFD and moves on by one byte.
char32_t NextCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  int length = 1;
  char32_t code = lead;
  if (lead >= 0xF0) {
    length = 4, code = lead & 0x07u;
  } else if (lead >= 0xE0) {
    length = 3, code = lead & 0x0Fu;
  } else if (lead >= 0xC0) {
    length = 2, code = lead & 0x1Fu;
  } else if (lead >= 0x80) {
    text.remove_prefix(1);
    return U'\uFFFD';
  }
  if (text.size() < static_cast<std::size_t>(length)) {
    text.remove_prefix(1);
    return U'\uFFFD';
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    if ((next & 0xC0u) != 0x80u) {
      text.remove_prefix(1);
      return U'\uFFFD';
    }
    code = (code << 6) | (next & 0x3Fu);
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  return code;
}

}  // namespace

std::optional<KeyPress> KeyForKeyDown(SDL_Keycode keycode, Uint16 modifiers) {
  if (keycode >= SDLK_F1 && keycode <= SDLK_F10) {
    return KeyPress{static_cast<std::uint8_t>(scan::kF1 + (keycode - SDLK_F1)), 0};
  }
  if (const auto key = Find(kFixedKeys, keycode)) return key;
  if ((modifiers & KMOD_NUM) == 0) {
    if (const auto key = Find(kPadKeys, keycode)) return key;
  }
  // Ctrl with a letter types a control code, and no text event comes.
  if ((modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0 && keycode >= SDLK_a &&
      keycode <= SDLK_z) {
    return KeyForCharacter(static_cast<std::uint8_t>(keycode - SDLK_a + 1));
  }
  return std::nullopt;
}

std::vector<KeyPress> KeysForText(std::string_view utf8) {
  std::vector<KeyPress> keys;
  while (!utf8.empty()) {
    const int code = UnicodeToCodePage437(NextCharacter(utf8));
    // Control codes come from their keys, not as text.
    if (code < ' ' || code == 127) continue;
    keys.push_back(KeyForCharacter(static_cast<std::uint8_t>(code)));
  }
  return keys;
}

}  // namespace korindel::platform::sdl
