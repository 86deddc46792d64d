#pragma once

#include <string>
#include <string_view>

#include "machine/machine.h"
#include "machine/text_output.h"

namespace korindel::common {

struct Answer {
  std::string text;     // 0 to most characters
  bool escape = false;  // ESC ended the answer
};

// The chapters' short answer line at the cursor: only the allowed
// characters (exact case), at most `most` of them, Backspace takes the last
// back, Enter ends it and ESC ends it with the escape flag. A blinking
// underscore shows where the next character goes; it blinks by keyboard
// polls, not by time: wiped at the 31st poll of every 61 (UnderscoreBlink),
// a pause counting as many polls as the front end says it stood for.
Answer ReadAnswer(platform::Machine& machine, platform::TextOutput& text, int most,
                  std::string_view allowed);

// Before a question whose answer can end the game: keys typed while the
// message and tune before it went by are dropped, so that the child sees
// the question before anything answers it. (The PC's key buffer kept them.)
inline void DropKeysTypedAhead(platform::Machine& machine) {
  machine.keys().Clear();
}

}  // namespace korindel::common
