#include "common/answer_line.h"

#include "common/underscore_blink.h"

namespace korindel::common {
namespace {

// Writes one character at the cursor and steps back onto it.
void WriteInPlace(platform::TextOutput& text, char character) {
  const int row = text.cursor_row();
  const int column = text.cursor_column();
  text.Print({&character, 1});
  text.Locate(row, column);
}

}  // namespace

Answer ReadAnswer(platform::Machine& machine, platform::TextOutput& text, int most,
                  std::string_view allowed) {
  Answer answer;
  for (;;) {
    UnderscoreBlink blink;
    platform::KeyPress key;
    // A pause may stand for several of the PC's polls (a window sleeps
    // until the underscore's next turn); each is counted.
    for (int polls = 1;; polls = machine.PollPause(blink.PollsUntilChange())) {
      for (int poll = 0; poll < polls; ++poll) {
        const UnderscoreBlink::Write write = blink.BeforePoll();
        if (write == UnderscoreBlink::Write::kUnderscore) WriteInPlace(text, '_');
        if (write == UnderscoreBlink::Write::kSpace) WriteInPlace(text, ' ');
      }
      if (const auto polled = machine.PollKey()) {
        key = *polled;
        break;
      }
    }
    WriteInPlace(text, ' ');
    const char character = static_cast<char>(key.character);
    if (key.extended()) continue;  // function and cursor keys are ignored
    if (key.character == 27) {
      answer.escape = true;
      return answer;
    }
    if (key.character == 13) return answer;
    if (key.character == 8) {
      if (!answer.text.empty()) {
        answer.text.pop_back();
        text.Locate(text.cursor_row(), text.cursor_column() - 1);
        WriteInPlace(text, ' ');
      }
      continue;
    }
    if (allowed.find(character) != std::string_view::npos &&
        static_cast<int>(answer.text.size()) < most) {
      answer.text += character;
      text.Print({&character, 1});
    }
  }
}

}  // namespace korindel::common
