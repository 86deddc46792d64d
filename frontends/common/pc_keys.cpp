/*
 * Turns what a host keyboard reports into PC key presses, by three separate ways in: named keys
 * looked up in tables, letters held with Ctrl, and typed UTF-8 text. Text is decoded one character
 * at a time, changed to code page 437 and then given its key. A named key or Ctrl letter without a
 * PC key gives nullopt, while text without one is skipped and the rest still typed.
 */
#include "frontends/common/pc_keys.h"

#include <array>

#include "machine/code_page_437.h"
#include "machine/typed_keys.h"

namespace korindel::platform {
namespace {

struct KeyEntry {
  HostKey host;
  KeyPress key;
};

// Keys that are the same whether Num Lock is on or not.
constexpr std::array kFixedKeys = {
    KeyEntry{HostKey::kEnter, {scan::kEnter, 13}},
    KeyEntry{HostKey::kPadEnter, {scan::kEnter, 13}},
    KeyEntry{HostKey::kEscape, {scan::kEscape, 27}},
    KeyEntry{HostKey::kBackspace, {scan::kBackspace, 8}},
    KeyEntry{HostKey::kTab, {scan::kTab, 9}},
    KeyEntry{HostKey::kUp, {scan::kUp, 0}},
    KeyEntry{HostKey::kDown, {scan::kDown, 0}},
    KeyEntry{HostKey::kLeft, {scan::kLeft, 0}},
    KeyEntry{HostKey::kRight, {scan::kRight, 0}},
    KeyEntry{HostKey::kHome, {scan::kHome, 0}},
    KeyEntry{HostKey::kEnd, {scan::kEnd, 0}},
    KeyEntry{HostKey::kPageUp, {scan::kPageUp, 0}},
    KeyEntry{HostKey::kPageDown, {scan::kPageDown, 0}},
    KeyEntry{HostKey::kInsert, {scan::kInsert, 0}},
    KeyEntry{HostKey::kDelete, {scan::kDelete, 0}},
};

// The number pad as editing keys, when Num Lock is off.
constexpr std::array kPadKeys = {
    KeyEntry{HostKey::kPad7, {scan::kHome, 0}},   KeyEntry{HostKey::kPad8, {scan::kUp, 0}},
    KeyEntry{HostKey::kPad9, {scan::kPageUp, 0}}, KeyEntry{HostKey::kPad4, {scan::kLeft, 0}},
    KeyEntry{HostKey::kPad6, {scan::kRight, 0}},  KeyEntry{HostKey::kPad1, {scan::kEnd, 0}},
    KeyEntry{HostKey::kPad2, {scan::kDown, 0}},   KeyEntry{HostKey::kPad3, {scan::kPageDown, 0}},
    KeyEntry{HostKey::kPad0, {scan::kInsert, 0}}, KeyEntry{HostKey::kPadPoint, {scan::kDelete, 0}},
};

std::optional<KeyPress> Find(const auto& table, HostKey host) {
  for (const KeyEntry& entry : table) {
    if (entry.host == host) return entry.key;
  }
  return std::nullopt;
}

// Decodes one UTF-8 character from the front of text; a broken sequence
// gives U+FFFD and moves on by one byte.
char32_t NextCharacter(std::string_view& text) {
  // The text must not be empty, as its first byte is read unchecked; KeysForText sees to that. The
  // lead byte's range gives the length and the bits it carries.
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
    // Only the lead byte is dropped, so the byte that broke the sequence is read again as a start:
    // C3 41 gives U+FFFD and then A.
    if ((next & 0xC0u) != 0x80u) {
      text.remove_prefix(1);
      return U'\uFFFD';
    }
    // Each following byte adds six bits. For £, C2 A3, the lead leaves 2, and 2 shifted by six
    // with 0x23 added is 0xA3.
    code = (code << 6) | (next & 0x3Fu);
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  return code;
}

}  // namespace

std::optional<KeyPress> KeyForHostKey(HostKey key, bool num_lock) {
  // Counts on kF1 to kF10 standing in unbroken order in HostKey, as the scan codes do: kF3 gives
  // scan::kF1 + 2.
  if (key >= HostKey::kF1 && key <= HostKey::kF10) {
    return KeyPress{static_cast<std::uint8_t>(
                        scan::kF1 + (static_cast<int>(key) - static_cast<int>(HostKey::kF1))),
                    0};
  }
  if (const auto pc_key = Find(kFixedKeys, key)) return pc_key;
  // kPad5 is in neither table, so it gives nullopt even with Num Lock off.
  if (!num_lock) return Find(kPadKeys, key);
  return std::nullopt;
}

std::optional<KeyPress> KeyForControlLetter(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return std::nullopt;
  // C becomes c and then code 3.
  return KeyForCharacter(static_cast<std::uint8_t>(letter - 'a' + 1));
}

std::vector<KeyPress> KeysForText(std::string_view utf8) {
  std::vector<KeyPress> keys;
  while (!utf8.empty()) {
    // Kept as an int until after the test below, so that a negative result is dropped as well and
    // never cut down to a byte.
    const int code = UnicodeToCodePage437(NextCharacter(utf8));
    // Control codes come from their keys, not as text.
    if (code < ' ' || code == 127) continue;
    keys.push_back(KeyForCharacter(static_cast<std::uint8_t>(code)));
  }
  return keys;
}

}  // namespace korindel::platform
