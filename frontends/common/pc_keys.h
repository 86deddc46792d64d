#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "machine/keyboard.h"

namespace korindel::platform {

// The keys of a host keyboard that type no text of their own, named apart
// from any window library or browser, so that each front end only says
// which of them went down.
enum class HostKey {
  kEnter,
  kPadEnter,
  kEscape,
  kBackspace,
  kTab,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kInsert,
  kDelete,
  kPad0,
  kPad1,
  kPad2,
  kPad3,
  kPad4,
  kPad5,
  kPad6,
  kPad7,
  kPad8,
  kPad9,
  kPadPoint,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
};

// The PC key for a host key going down: arrows, function keys, editing
// keys, Enter, ESC, Backspace, Tab, and the number pad as editing keys
// when Num Lock is off (with it on, the pad's digits arrive as text).
std::optional<KeyPress> KeyForHostKey(HostKey key, bool num_lock);

// Ctrl with a letter (a to z, either case) types a control code, 1 to 26.
std::optional<KeyPress> KeyForControlLetter(char letter);

// The PC keys for text typed on whatever layout the player has: each
// character as its code page 437 byte (so £ is 156), with the scan code of
// the PC's US keyboard. Characters the PC cannot show are dropped.
std::vector<KeyPress> KeysForText(std::string_view utf8);

}  // namespace korindel::platform
