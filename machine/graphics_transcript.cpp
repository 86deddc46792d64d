/*
 * Collects statements as lines of text and limits the colours in DRAW strings. A TranscriptPause
 * detaches the transcript from its Graphics and reattaches it when destroyed, on early returns
 * too, so that Graphics must outlive it.
 */
#include "machine/graphics_transcript.h"

#include <cctype>

#include "machine/graphics.h"
#include "machine/letter_case.h"

namespace korindel::platform {

void GraphicsTranscript::Add(std::string_view statement) {
  text_ += statement;
  text_ += '\n';
}

std::string DrawnColoursOnly(std::string_view macro) {
  std::string out;
  for (std::size_t i = 0; i < macro.size(); ++i) {
    out += macro[i];
    if (UpperCase(macro[i]) != 'C') continue;
    std::size_t j = i + 1;
    while (j < macro.size() && macro[j] == ' ') out += macro[j++];
    std::size_t digits_end = j;
    while (digits_end < macro.size() &&
           std::isdigit(static_cast<unsigned char>(macro[digits_end]))) {
      ++digits_end;
    }
    if (digits_end == j) {
      i = j - 1;
      continue;
    }
    const std::string_view number = macro.substr(j, digits_end - j);
    out += number.size() > 1 || number[0] > '3' ? std::string_view("3") : number;
    // The loop's own step then passes the last digit: "C15U4" goes on at the U.
    i = digits_end - 1;
  }
  return out;
}

TranscriptPause::TranscriptPause(Graphics& graphics)
    : graphics_(graphics), paused_(graphics.transcript()) {
  // A nested pause saves null and puts null back.
  graphics_.set_transcript(nullptr);
}

TranscriptPause::~TranscriptPause() {
  graphics_.set_transcript(paused_);
}

}  // namespace korindel::platform
