#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korindel::platform {

// What a key did to a row, as shown (drawing characters blank): the letters
// it typed into a blank field, or the answer the program wrote back after a
// prompt ("Are you a Boy or a Girl? b" becoming "... Boy"); an empty text
// when the keys rubbed letters out. Nothing when the row changed otherwise.
std::optional<std::string> TypedInto(std::string_view before, std::string_view now);

// The pieces of a row not on it before, each whole: a line that grew or
// changed is said as it now reads, never as its new end alone.
std::vector<std::string> FreshPieces(std::vector<std::string> before,
                                     const std::vector<std::string>& now);

// True when the line below goes on the sentence of the line above: a
// paragraph's wrapped line, not a heading or an item of a list.
bool SentenceGoesOn(std::string_view above, std::string_view below);

}  // namespace korindel::platform
