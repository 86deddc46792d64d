/*
 * Works out what is new on the screen from plain text alone, keeping nothing between calls. One
 * function compares two states of a row letter by letter, one compares two lists of pieces as
 * wholes, and one judges two neighbouring lines by how the upper ends and the lower begins. Only
 * the space counts as blank here, so drawing characters must be blanks already.
 */
#include "speech/row_changes.h"

#include <algorithm>
#include <array>

namespace korindel::platform {
namespace {

bool Blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Lower(char c) {
  return c >= 'a' && c <= 'z';
}

// Little words that cannot end a sentence: the next line goes on from them.
bool EndsOnALinkingWord(std::string_view text) {
  static constexpr std::array<std::string_view, 23> kLinks = {
      "of",  "the",  "a",    "an", "and", "in", "on", "to",  "at",
      "for", "with", "from", "by", "or",  "as", "is", "was", "but"};
  const auto space = text.find_last_of(' ');
  const std::string_view last = space == std::string_view::npos ? text : text.substr(space + 1);
  return std::find(kLinks.begin(), kLinks.end(), last) != kLinks.end();
}

}  // namespace

std::optional<std::string> TypedInto(std::string_view before, std::string_view now) {
  const std::size_t shorter = std::min(before.size(), now.size());
  std::size_t prefix = 0;
  while (prefix < shorter && before[prefix] == now[prefix]) ++prefix;
  // The suffix may use only letters the prefix left over: from "aa" to "a" the prefix takes the
  // shorter row's one letter, so the suffix stays 0. Counted twice, that letter would make the
  // lengths below wrap round.
  std::size_t suffix = 0;
  while (suffix < shorter - prefix &&
         before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::string_view was = before.substr(prefix, before.size() - prefix - suffix);
  const std::string_view is = now.substr(prefix, now.size() - prefix - suffix);
  // Two equal rows end here too, with an empty text rather than nullopt.
  if (Blank(is)) return std::string();
  if (Blank(was)) return std::string(Trimmed(is));
  // An answer written back in place of the letter typed after a prompt.
  const std::string_view asked = Trimmed(now.substr(0, prefix));
  const bool after_a_prompt = !asked.empty() && (asked.back() == '?' || asked.back() == '>');
  if (after_a_prompt && Blank(now.substr(prefix + is.size()))) return std::string(Trimmed(is));
  return std::nullopt;
}

std::vector<std::string> FreshPieces(std::vector<std::string> before,
                                     const std::vector<std::string>& now) {
  std::vector<std::string> fresh;
  for (const std::string& piece : now) {
    // Each old piece accounts for one equal new piece and is then used up: one "Yes" becoming two
    // leaves one fresh.
    const auto same = std::find(before.begin(), before.end(), piece);
    if (same == before.end()) {
      fresh.push_back(piece);
    } else {
      before.erase(same);
    }
  }
  return fresh;
}

bool SentenceGoesOn(std::string_view above, std::string_view below) {
  above = Trimmed(above);
  below = Trimmed(below);
  if (above.empty() || below.empty()) return false;
  // These endings win over every sign below, even a small letter at the start of the next line.
  if (std::string_view(".!?:;>").find(above.back()) != std::string_view::npos) return false;
  // An opening quote not closed on its line: "the `Sea" / "Witch', sank".
  const bool open_quote =
      std::count(above.begin(), above.end(), '`') > std::count(above.begin(), above.end(), '\'');
  return Lower(below.front()) || above.back() == ',' || open_quote || EndsOnALinkingWord(above);
}

}  // namespace korindel::platform
