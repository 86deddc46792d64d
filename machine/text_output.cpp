/*
 * Turns 1-based cursor and print calls into changes of the machine's video memory, whose cursor is
 * 0-based. Print sends each character through PutCharacter, which writes a cell or draws a glyph,
 * steps the cursor and starts a new line when the row is full; LineFeed scrolls once the last row
 * is reached. The cursor lives in the video memory, so a mode set there resets it, while the
 * attribute is kept here and is not touched by one.
 */
#include "machine/text_output.h"

#include <algorithm>
#include <cstring>

#include "machine/machine.h"
#include "machine/video_service.h"

namespace korindel::platform {
namespace {

constexpr int kGraphicsTextColour = 3;
constexpr int kBlinkingForeground = 16;
// Each of the graphics mode's two interlaced banks holds 100 lines of 80
// bytes; a text row is 8 lines, so 4 lines in each bank.
constexpr std::size_t kBankBytes = 8000;
// The second bank starts 192 bytes past the end of the first one's 8000, so the two have to be
// scrolled separately.
constexpr std::size_t kBankOffset = 0x2000;
constexpr std::size_t kTextRowBankBytes = 4 * 80;

}  // namespace

void TextOutput::Locate(int row, int column) {
  VideoMemory& video = machine_.video();
  video.cursor().row = std::clamp(row, 1, VideoMemory::kRows) - 1;
  video.cursor().column = std::clamp(column, 1, video.columns()) - 1;
  // The cursor is changed through a reference, which the generation counter does not see.
  video.Touch();
}

void TextOutput::Locate(int row, int column, bool cursor_visible) {
  Locate(row, column);
  ShowCursor(cursor_visible);
}

void TextOutput::ShowCursor(bool visible) {
  machine_.video().cursor().visible = visible;
  machine_.video().Touch();
}

void TextOutput::Colour(int foreground, int background) {
  const int blink = (foreground & kBlinkingForeground) != 0 ? 128 : 0;
  // Colour(30, 1) gives 16 + 14 + 128 = 158: yellow on blue, blinking.
  attribute_ = static_cast<std::uint8_t>((background & 7) * 16 + (foreground & 15) + blink);
}

void TextOutput::Print(std::string_view text) {
  for (const char character : text) PutCharacter(character);
}

void TextOutput::NewLine() {
  machine_.video().cursor().column = 0;
  LineFeed();
}

void TextOutput::Cls() {
  VideoMemory& video = machine_.video();
  if (video.graphics()) {
    video.CopyFrom(VideoMemory::Bytes{});
  } else {
    ScrollUp(video, {0, 0, VideoMemory::kRows, video.columns()}, 0, attribute_);
  }
  video.cursor().row = 0;
  video.cursor().column = 0;
  video.Touch();
}

int TextOutput::cursor_row() const {
  return machine_.video().cursor().row + 1;
}

int TextOutput::cursor_column() const {
  return machine_.video().cursor().column + 1;
}

void TextOutput::PutCharacter(char character) {
  VideoMemory& video = machine_.video();
  CursorState& cursor = video.cursor();
  if (video.graphics()) {
    machine_.graphics().PrintText(cursor.row + 1, cursor.column + 1, {&character, 1},
                                  kGraphicsTextColour);
  } else {
    video.PutCell(cursor.row, cursor.column, static_cast<std::uint8_t>(character), attribute_);
  }
  // The wrap comes as soon as the last column is filled, so a character printed in the bottom
  // right cell scrolls the screen.
  if (++cursor.column >= video.columns()) NewLine();
}

void TextOutput::LineFeed() {
  CursorState& cursor = machine_.video().cursor();
  if (cursor.row + 1 < VideoMemory::kRows) {
    ++cursor.row;
  } else {
    ScrollScreenUp();
  }
  machine_.video().Touch();
}

void TextOutput::ScrollScreenUp() {
  VideoMemory& video = machine_.video();
  if (!video.graphics()) {
    ScrollUp(video, {0, 0, VideoMemory::kRows, video.columns()}, 1, attribute_);
    return;
  }
  VideoMemory::Bytes bytes = video.bytes();
  for (const std::size_t bank : {std::size_t{0}, kBankOffset}) {
    // One text row up is 4 × 80 = 320 bytes in each bank; source and target overlap, hence
    // memmove.
    std::memmove(&bytes[bank], &bytes[bank + kTextRowBankBytes], kBankBytes - kTextRowBankBytes);
    std::memset(&bytes[bank + kBankBytes - kTextRowBankBytes], 0, kTextRowBankBytes);
  }
  video.CopyFrom(bytes);
}

}  // namespace korindel::platform
