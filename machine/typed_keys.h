#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "machine/keyboard.h"

namespace korindel::platform {

// The key a typist presses for a code page 437 character, with the scan
// code of the PC's US keyboard (0 for a character typed on the number pad
// with Alt held down).
KeyPress KeyForCharacter(std::uint8_t character);

// A key by its name as written on the keyboard (Enter, Esc, Space,
// Backspace, Tab, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
// F1 to F10; any case), or nothing for a name the keyboard lacks.
std::optional<KeyPress> NamedKey(std::string_view name);
// The name a script gives the key, when it has one.
std::optional<std::string> NameOfKey(KeyPress key);

}  // namespace korindel::platform
