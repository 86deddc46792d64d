/*
 * Case changes by character arithmetic alone, so the locale has no say; the string forms run the
 * single-character form over a copy of the text.
 */
#include "machine/letter_case.h"

#include <algorithm>

namespace korindel::platform {

char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  // The lambda picks the char overload, which the bare overloaded name could not do.
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return UpperCase(c); });
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return LowerCase(c); });
  return out;
}

}  // namespace korindel::platform
