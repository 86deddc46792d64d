/*
 * Translates between characters, key names and the PC's pairs of scan code and character.
 * KeyForCharacter settles the keys that have control codes first, then finds the rest by their
 * place in the keyboard rows. NamedKey and NameOfKey read one name table in opposite directions
 * and work out the function keys by arithmetic.
 */
#include "machine/typed_keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "machine/letter_case.h"

namespace korindel::platform {
namespace {

// The rows of the US keyboard: each character and its shifted twin share
// the scan code of their key.
struct KeyRow {
  std::uint8_t first_scan;
  std::string_view plain;
  std::string_view shifted;
};

// Scan codes are counted from a row's first, so each string must follow the keyboard without gaps,
// and a shifted string must match its plain one place for place.
constexpr std::array kKeyRows = {
    KeyRow{2, "1234567890-=", "!@#$%^&*()_+"},
    KeyRow{16, "qwertyuiop[]", "QWERTYUIOP{}"},
    KeyRow{30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    KeyRow{43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

std::optional<std::uint8_t> ScanOfPrintable(char c) {
  for (const KeyRow& row : kKeyRows) {
    for (const std::string_view keys : {row.plain, row.shifted}) {
      const auto at = keys.find(c);
      // For 'D', found at place 2 of the shifted row that starts at 30, this gives 32.
      if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.first_scan + at);
    }
  }
  return std::nullopt;
}

struct NamedKeyEntry {
  std::string_view name;
  KeyPress key;
};

constexpr std::array kNamedKeys = {
    NamedKeyEntry{"enter", {scan::kEnter, 13}},  NamedKeyEntry{"esc", {scan::kEscape, 27}},
    NamedKeyEntry{"space", {scan::kSpace, ' '}}, NamedKeyEntry{"backspace", {scan::kBackspace, 8}},
    NamedKeyEntry{"tab", {scan::kTab, 9}},       NamedKeyEntry{"up", {scan::kUp, 0}},
    NamedKeyEntry{"down", {scan::kDown, 0}},     NamedKeyEntry{"left", {scan::kLeft, 0}},
    NamedKeyEntry{"right", {scan::kRight, 0}},   NamedKeyEntry{"home", {scan::kHome, 0}},
    NamedKeyEntry{"end", {scan::kEnd, 0}},       NamedKeyEntry{"pgup", {scan::kPageUp, 0}},
    NamedKeyEntry{"pgdn", {scan::kPageDown, 0}}, NamedKeyEntry{"ins", {scan::kInsert, 0}},
    NamedKeyEntry{"del", {scan::kDelete, 0}},
};

}  // namespace

KeyPress KeyForCharacter(std::uint8_t character) {
  // These cases must come before the Ctrl range below: 8, 9, 10 and 13 lie inside it and would
  // otherwise become Ctrl with H, I, J and M.
  switch (character) {
    case 8:
    case 127:
      return {scan::kBackspace, character};
    case 9:
      return {scan::kTab, character};
    case 10:
    case 13:
      return {scan::kEnter, character};
    case 27:
      return {scan::kEscape, character};
    case ' ':
      return {scan::kSpace, character};
    default:
      break;
  }
  // Control codes 1 to 26 are Ctrl with a letter.
  if (character >= 1 && character <= 26) {
    // The rows hold every letter from a to z, so the lookup has a value to dereference. Character
    // 3 becomes 'c', with scan code 46.
    return {*ScanOfPrintable(static_cast<char>('a' + character - 1)), character};
  }
  if (character < 128) {
    if (const auto key_scan = ScanOfPrintable(static_cast<char>(character))) {
      return {*key_scan, character};
    }
  }
  // Codes 0, 28 to 31 and 128 upwards end here, as they are in no keyboard row.
  return {0, character};
}

std::optional<KeyPress> NamedKey(std::string_view name) {
  const std::string lower = LowerCase(name);
  for (const NamedKeyEntry& entry : kNamedKeys) {
    if (entry.name == lower) return entry.key;
  }
  if (lower.size() >= 2 && lower[0] == 'f') {
    const std::string digits = lower.substr(1);
    // Two digits at most keep stoi within range, and refusing a leading zero turns away f0 and
    // f01. Numbers such as f11 fail the range test that follows.
    if (digits.size() <= 2 && std::all_of(digits.begin(), digits.end(), ::isdigit) &&
        digits[0] != '0') {
      const int number = std::stoi(digits);
      if (number >= 1 && number <= 10) {
        return KeyPress{static_cast<std::uint8_t>(scan::kF1 + number - 1), 0};
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> NameOfKey(KeyPress key) {
  for (const NamedKeyEntry& entry : kNamedKeys) {
    if (entry.key == key) return std::string(entry.name);
  }
  if (key.extended() && key.scan >= scan::kF1 && key.scan < scan::kF1 + 10) {
    return "f" + std::to_string(key.scan - scan::kF1 + 1);
  }
  return std::nullopt;
}

}  // namespace korindel::platform
