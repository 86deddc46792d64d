/*
 * Asks a yes-or-no question over whatever the screen shows: it saves the rows the box will cover,
 * draws the box and its text, then reads keys until one counts as an answer. The saved rows return
 * when the function ends.
 */
#include "toolkit/yes_no_box.h"

#include <algorithm>
#include <string>

#include "machine/machine.h"
#include "toolkit/fast_text.h"
#include "toolkit/saved_area.h"
#include "toolkit/window_frame.h"

namespace korindel::platform {
namespace {

constexpr int kScreenColumns = 80;
constexpr int kBoxRows = 3;
constexpr int kLastRow = VideoMemory::kRows - 1 - kBoxRows;  // 21: the shadow row stays on screen

int Answer(KeyPress key) {
  if (key.character == 'Y' || key.character == 'y') return kAnswerYes;
  if (key.character == 'N' || key.character == 'n') return kAnswerNo;
  return 0;
}

}  // namespace

int AskYesNo(Machine& machine, int row, std::string_view question, const ToolkitColours& colours) {
  row = std::clamp(row, 0, kLastRow);
  // Cutting the question to 59 characters bounds the box: 59 + 7 for the ending + 4 gives a width
  // of 70, starting at column 5.
  const std::string line = std::string(question.substr(0, kQuestionMost)) + "? (Y/N)";
  const int width = static_cast<int>(line.size()) + 4;  // frame and a blank each side
  const int column = (kScreenColumns - width) / 2;

  VideoMemory& video = machine.video();
  const RestoreOnExit restore(video, {row, 0, kBoxRows + 1, kScreenColumns});
  DrawWindow(machine, {.rect = {row, column, kBoxRows, width},
                       .attribute = colours.yes_no_box,
                       .frame = 1,
                       .shadow = ShadowSide::kRight});
  FastText(video, row + 1, column + 2, line, colours.yes_no_box);
  // Answer gives 0 for other keys, which keeps the loop waiting.
  for (;;) {
    if (const int answer = Answer(machine.ReadKey())) return answer;
  }
}

}  // namespace korindel::platform
