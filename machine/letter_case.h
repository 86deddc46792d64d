#pragma once

#include <string>
#include <string_view>

namespace korindel::platform {

// Letters as the game compares them: only a to z and A to Z change case;
// every other character of the code page stays as it is.
char UpperCase(char c);
char LowerCase(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

}  // namespace korindel::platform
