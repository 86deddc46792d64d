#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korindel::platform {

// A grid's labels as the screen counts them out, one cell apart: a row of
// single letters or numbers in order ("A  B  C ... J", or as said, "A, B,
// C, ..."), or a lone label on each of the rows down its side. A reader
// names such a run by its two ends.
struct LabelRun {
  std::string first;
  std::string last;
};

// The labels of one line counted out in order, three at least, each a
// single letter or a number, parted by blanks or commas.
std::optional<LabelRun> CountedAlong(std::string_view line);

// A label alone on its line: one letter, or a number of one or two digits.
bool LoneLabel(std::string_view line);

// True when label `next` comes straight after `label`: B after A, 10 after 9.
bool CountsOn(std::string_view label, std::string_view next);

}  // namespace korindel::platform
