/*
 * Puts range checks and conversions in front of the screen toolkit, the clock wait and the
 * hand-off block. Callers count rows, columns and bytes from 1, and the routines take 1 off before
 * passing them on. Some values out of range are moved to the nearest usable one, while other
 * requests are dropped: OpenWindow returns nothing, so its caller cannot tell that no window was
 * drawn. The two screen stores are the only data of its own that the class keeps between calls.
 */
#include "common/utility_routines.h"

#include <algorithm>
#include <string>

#include "common/delay.h"
#include "machine/machine.h"
#include "state/handoff_block.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::common {
namespace {

constexpr int kStoreCopyIn = 1;   // the screen into a store
constexpr int kStoreCopyOut = 2;  // a store onto the screen
constexpr int kLastWindowColumnEnd = 78;
constexpr int kLastWindowRowEnd = 23;
constexpr int kLightGrey = 7;
constexpr int kGreyBackground = 0x70;

}  // namespace

UtilityRoutines::UtilityRoutines(platform::Machine& machine, platform::ScreenToolkit& toolkit,
                                 state::HandoffBlock& handoff)
    : machine_(machine),
      toolkit_(toolkit),
      handoff_(handoff),
      stores_{std::vector<std::uint8_t>(kScreenStoreBytes, ' '),
              std::vector<std::uint8_t>(kScreenStoreBytes, ' ')} {}

void UtilityRoutines::PrintAt(int row, int column, std::string_view text, int colour) {
  // Only the low side is clamped: row 0 prints on the first row, as row 1 does, while a row or
  // column past the far edge goes to the toolkit as it is.
  toolkit_.FastText(std::max(row - 1, 0), std::max(column - 1, 0), text, colour);
}

void UtilityRoutines::Delay(float seconds) {
  common::Delay(machine_, seconds);
}

int UtilityRoutines::ReadHandoffByte(int k) {
  if (k < 1 || k > state::HandoffBlock::kSize) return -1;
  return state::HandoffByte(handoff_, state::HandoffAccess::kRead, k - 1, 0);
}

void UtilityRoutines::WriteHandoffByte(int k, int v) {
  if (k < 1 || k > state::HandoffBlock::kSize || v < 0 || v > 255) return;
  state::HandoffByte(handoff_, state::HandoffAccess::kWrite, k - 1, v);
}

int UtilityRoutines::WaitKey() {
  return toolkit_.ReadKey() % 256;
}

void UtilityRoutines::OpenWindow(int row, int column, int height, int width, int colour,
                                 int frame_style, int shadow_style, int grow) {
  // Never the first column: a shadow on the left needs it.
  row = std::max(row - 1, 0);
  column = std::max(column - 1, 1);
  height = std::max(height, 3);
  // The sizes are raised before the screen check, so a small window near the edge can still be
  // refused: row 22 with height 1 becomes 21 + 3 = 24, past the limit of 23.
  width = std::max(width, 3);
  // The shadow's row and column must stay on the screen too.
  if (column + width > kLastWindowColumnEnd || row + height > kLastWindowRowEnd) return;
  if (frame_style < 0 || frame_style > 4) frame_style = 1;
  if (shadow_style < 0 || shadow_style > 2) shadow_style = 0;
  toolkit_.OpenWindow(row, column, height, width, colour, frame_style, shadow_style, grow);
}

void UtilityRoutines::CloseWindow() {
  toolkit_.CloseWindow();
}

void UtilityRoutines::DoubleBox(int row, int column, int height, int width, int colour) {
  // Column 70 with width 20 is cut to 11 and ends at column 80; row 20 with height 10 is cut to 5
  // and ends at row 24, so row 25 stays free.
  width = std::min(width, 81 - column);
  height = std::min(height, 25 - row);
  const auto inside = static_cast<std::size_t>(std::max(width - 2, 0));
  const std::string across(inside, static_cast<char>(205));  // ═
  const char side = static_cast<char>(186);                  // ║
  PrintAt(row, column, static_cast<char>(201) + across + static_cast<char>(187), colour);
  for (int r = row + 1; r <= row + height - 2; ++r) {
    PrintAt(r, column, side + std::string(inside, ' ') + side, colour);
  }
  PrintAt(row + height - 1, column, static_cast<char>(200) + across + static_cast<char>(188),
          colour);
}

void UtilityRoutines::ScrollRegion(int top, int left, int bottom, int right, int lines,
                                   int background) {
  top = std::max(top - 1, 0);
  left = std::max(left - 1, 0);
  bottom = std::min(bottom - 1, 24);
  right = std::min(right - 1, 79);
  if (top >= bottom || left >= right) return;
  const int height = bottom - top + 1;
  if (lines > height) lines = height;
  // Background 1 gives 0x17, light grey on blue. Background 7 would give 0x77, grey on grey, so
  // from 7 up, and for negative values, the colour is 0x70, black on grey.
  const int colour = background * 16 >= kGreyBackground || background < 0
                         ? kGreyBackground
                         : background * 16 + kLightGrey;
  toolkit_.ScrollUp(top, left, bottom, right, lines, colour);
}

int UtilityRoutines::StatusMessage(std::string_view text) {
  return toolkit_.StatusLine(text) % 256;
}

bool UtilityRoutines::ConfirmBox(int row, std::string_view question) {
  return toolkit_.YesNoBox(std::clamp(row - 1, 0, 21), question) == 'Y';
}

void UtilityRoutines::ScreenStore(ScreenStoreAction chosen) {
  const int action = static_cast<int>(chosen);
  if (action < 1 || action > 4) {
    machine_.Beep();
    return;
  }
  // Actions 1 and 3 pick store A, 2 and 4 store B: for a restore from B, (4 - 1) % 2 = 1.
  std::vector<std::uint8_t>& store = stores_[static_cast<std::size_t>((action - 1) % 2)];
  toolkit_.ScreenCopy(action <= 2 ? kStoreCopyIn : kStoreCopyOut, store);
}

}  // namespace korindel::common
