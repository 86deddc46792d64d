#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korindel::platform {

// The Unicode character that the PC shows for each byte of code page 437,
// with the graphic symbols of the control codes (1 is a smiling face).
char32_t CodePage437ToUnicode(std::uint8_t code);

// The code page 437 byte for a Unicode character, or -1 when the PC has none.
int UnicodeToCodePage437(char32_t unicode);

// A line of screen bytes as UTF-8, each byte as the PC would show it.
std::string CodePage437ToUtf8(std::string_view bytes);

// UTF-8 text as code page 437 bytes; characters the PC lacks become '?'.
std::string Utf8ToCodePage437(std::string_view utf8);

}  // namespace korindel::platform
