/*
 * Shows a message on the bottom row until a key is pressed, then gives the key's code and lets
 * RestoreOnExit put the row back.
 */
#include "toolkit/status_line.h"

#include "machine/machine.h"
#include "toolkit/fast_text.h"
#include "toolkit/saved_area.h"

namespace korindel::platform {
namespace {

constexpr int kStatusRow = VideoMemory::kRows - 1;
constexpr int kScreenColumns = 80;

}  // namespace

int ShowStatusLine(Machine& machine, std::string_view text, const ToolkitColours& colours) {
  VideoMemory& video = machine.video();
  const RestoreOnExit restore(video, {kStatusRow, 0, 1, kScreenColumns});
  FillCells(video, kStatusRow, 0, kScreenColumns, ' ', colours.status_line);
  // 50 characters from column 4 end at column 53, clear of the prompt at 63.
  FastText(video, kStatusRow, kStatusTextColumn, text.substr(0, kStatusTextMost),
           colours.status_line);
  // Adding 128 sets the top bit of the attribute: 94 becomes 222.
  FastText(video, kStatusRow, kStatusPromptColumn, "Press a key", colours.status_line + kBlink);
  machine.Beep();
  return machine.ReadKey().code();
}

}  // namespace korindel::platform
