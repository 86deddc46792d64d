#include "frontends/web/browser_keys.h"

#include <array>
#include <utility>

#include "frontends/common/pc_keys.h"

namespace korindel::platform::web {
namespace {

// The browser's names for the keys that type no text. The browser itself
// turns the number pad into arrows and editing keys when Num Lock is off.
constexpr std::array<std::pair<std::string_view, HostKey>, 25> kNamedKeys = {{
    {"Enter", HostKey::kEnter},
    {"Escape", HostKey::kEscape},
    {"Esc", HostKey::kEscape},
    {"Backspace", HostKey::kBackspace},
    {"Tab", HostKey::kTab},
    {"ArrowUp", HostKey::kUp},
    {"ArrowDown", HostKey::kDown},
    {"ArrowLeft", HostKey::kLeft},
    {"ArrowRight", HostKey::kRight},
    {"Home", HostKey::kHome},
    {"End", HostKey::kEnd},
    {"PageUp", HostKey::kPageUp},
    {"PageDown", HostKey::kPageDown},
    {"Insert", HostKey::kInsert},
    {"Delete", HostKey::kDelete},
    {"F1", HostKey::kF1},
    {"F2", HostKey::kF2},
    {"F3", HostKey::kF3},
    {"F4", HostKey::kF4},
    {"F5", HostKey::kF5},
    {"F6", HostKey::kF6},
    {"F7", HostKey::kF7},
    {"F8", HostKey::kF8},
    {"F9", HostKey::kF9},
    {"F10", HostKey::kF10},
}};

// True when the key value is one character (one code point in UTF-8).
bool IsOneCharacter(std::string_view key) {
  if (key.empty()) return false;
  const auto lead = static_cast<unsigned char>(key[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return key.size() == length;
}

}  // namespace

std::vector<KeyPress> KeysForBrowserKey(const BrowserKey& key) {
  for (const auto& [name, host_key] : kNamedKeys) {
    if (name != key.key) continue;
    const HostKey pressed =
        host_key == HostKey::kEnter && key.number_pad ? HostKey::kPadEnter : host_key;
    if (const auto pc_key = KeyForHostKey(pressed, true)) return {*pc_key};
    return {};
  }
  if (!IsOneCharacter(key.key) || key.meta) return {};
  if (key.ctrl && !key.alt) {
    if (const auto control = KeyForControlLetter(key.key[0])) return {*control};
    return {};
  }
  // AltGr arrives as Ctrl and Alt together and types the layout's character.
  return KeysForText(key.key);
}

}  // namespace korindel::platform::web
