#include "common/answer_line.h"

namespace korindel::common {
namespace {

// The underscore is written before the first poll of a cycle and wiped
// before the 31st; a cycle is 61 polls.
constexpr int kUnderscoreWipedAtPoll = 31;
constexpr int kBlinkCyclePolls = 61;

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
    int blink_counter = 0;
    platform::KeyPress key;
    for (;;) {
      if (blink_counter == 0) WriteInPlace(text, '_');
      ++blink_counter;
      if (blink_counter == kUnderscoreWipedAtPoll) WriteInPlace(text, ' ');
      if (blink_counter >= kBlinkCyclePolls) blink_counter = 0;
      if (const auto polled = machine.PollKey()) {
        key = *polled;
        break;
      }
      machine.Idle();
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
