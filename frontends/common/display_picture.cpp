/*
 * Turns the machine's rendered screen into what a monitor shows at one moment. A text picture is
 * changed cell by cell, in place: first the blink, then the monochrome colours, then the cursor,
 * each step counting on the one before. Graphics pictures pass through unchanged. The blink clock
 * keeps no state; its phases follow from the time passed in, so a caller can ask both what is lit
 * now and when that next changes.
 */
#include "frontends/common/display_picture.h"

#include <cmath>
#include <limits>

namespace korindel::platform {
namespace {

constexpr int kCellHeight = 16;
// The cursor is the cell's two lowest lines but one, as the PC's default.
constexpr int kCursorTopLine = 13;
constexpr int kCursorLines = 2;

// Lines count from the cell's top. Nothing is checked against the image's size, so the cell must
// lie inside it.
void FillCellLines(ScreenImage& image, int row, int column, int cell_width, int first_line,
                   int lines, Rgb colour) {
  for (int y = row * kCellHeight + first_line; y < row * kCellHeight + first_line + lines; ++y) {
    for (int x = column * cell_width; x < (column + 1) * cell_width; ++x) {
      const auto at = static_cast<std::size_t>((y * image.width + x) * 3);
      image.rgb[at] = colour.red;
      image.rgb[at + 1] = colour.green;
      image.rgb[at + 2] = colour.blue;
    }
  }
}

// Repaints a cell's lit pixels and its background in other colours.
void RecolourCell(ScreenImage& image, int row, int column, int cell_width, Rgb lit_before,
                  MonochromeColours after) {
  for (int y = row * kCellHeight; y < (row + 1) * kCellHeight; ++y) {
    for (int x = column * cell_width; x < (column + 1) * cell_width; ++x) {
      const auto at = static_cast<std::size_t>((y * image.width + x) * 3);
      const Rgb before{image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
      // Any pixel not in the lit colour counts as background, so the cell's two colours must
      // differ for the character to survive.
      const Rgb colour = before == lit_before ? after.foreground : after.background;
      image.rgb[at] = colour.red;
      image.rgb[at + 1] = colour.green;
      image.rgb[at + 2] = colour.blue;
    }
  }
}

// Even half periods are lit: with a half of 266.7 ms, 100 ms is lit and 300 ms is dark.
bool Lit(double now_ms, double half_ms) {
  return static_cast<long long>(std::floor(now_ms / half_ms)) % 2 == 0;
}

// Exactly on a turn this gives the following one, so a caller waiting for it moves on.
double NextTurn(double now_ms, double half_ms) {
  return (std::floor(now_ms / half_ms) + 1) * half_ms;
}

}  // namespace

// The order of the tests decides: 0x00 is black on black, 0x70 black on grey, 0x07 grey on black
// and 0x1F white on black. The bright bit has no effect when the foreground's low three bits are
// 0.
MonochromeColours MonochromeColoursOf(int attribute) {
  constexpr Rgb kBlack{0, 0, 0};
  constexpr Rgb kGrey{0xAA, 0xAA, 0xAA};
  constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
  const int foreground = attribute & 7;
  const int background = attribute >> 4 & 7;
  const bool bright = (attribute & 8) != 0;
  if (foreground == 0 && background == 0) return {kBlack, kBlack};
  if (foreground == 0) return {kBlack, kGrey};
  return {bright ? kWhite : kGrey, kBlack};
}

// The mark does not depend on the blink phase; an unshown mark comes back for graphics or a hidden
// cursor.
CursorMark CursorMarkOf(const VideoMemory& video, int picture_width, bool monochrome) {
  const CursorState& cursor = video.cursor();
  if (video.graphics() || !cursor.visible) return {};
  const int attribute = video.attribute(cursor.row, cursor.column);
  const int cell_width = picture_width / video.columns();
  return {
      .shown = true,
      .x = cursor.column * cell_width,
      .y = cursor.row * kCellHeight + kCursorTopLine,
      .width = cell_width,
      .height = kCursorLines,
      .colour = monochrome ? MonochromeColoursOf(attribute).foreground : CgaColour(attribute & 15)};
}

bool HasBlinkingCells(const VideoMemory& video) {
  if (video.graphics()) return false;
  for (int row = 0; row < VideoMemory::kRows; ++row) {
    for (int column = 0; column < video.columns(); ++column) {
      if ((video.attribute(row, column) & 0x80) != 0) return true;
    }
  }
  return false;
}

ScreenImage ComposePicture(const VideoMemory& video, int palette, int background_colour,
                           const DisplayMoment& moment) {
  ScreenImage image = RenderScreen(video, palette, background_colour);
  ApplyDisplayMoment(image, video, moment);
  return image;
}

// Expects the cell as freshly rendered. Nothing here brings back a character blanked in a dark
// phase or pixels under the cursor, and a second monochrome pass would compare against colours
// already replaced.
void ApplyDisplayMomentToCell(ScreenImage& image, const VideoMemory& video,
                              const DisplayMoment& moment, int row, int column) {
  if (video.graphics()) return;
  const int cell_width = image.width / video.columns();
  const int attribute = video.attribute(row, column);
  const Rgb foreground = CgaColour(attribute & 15);
  const Rgb background = CgaColour(attribute >> 4 & 7);
  // The dark phase wipes the cell in its colour background, which the monochrome step below then
  // recognises as background.
  if ((attribute & 0x80) != 0 && !moment.blinking_lit) {
    FillCellLines(image, row, column, cell_width, 0, kCellHeight, background);
  }
  if (moment.monochrome && foreground != background) {
    RecolourCell(image, row, column, cell_width, foreground, MonochromeColoursOf(attribute));
  } else if (moment.monochrome) {
    // With equal colours, as in 0x77, every pixel would match the foreground and turn grey; the
    // cell gets the plain monochrome background instead, here black.
    const Rgb plain = MonochromeColoursOf(attribute).background;
    RecolourCell(image, row, column, cell_width, plain, {plain, plain});
  }
  const CursorState& cursor = video.cursor();
  // Drawn last, so that neither the blink nor the recolouring touches it.
  if (cursor.visible && moment.cursor_lit && cursor.row == row && cursor.column == column) {
    const Rgb colour =
        moment.monochrome ? MonochromeColoursOf(attribute).foreground : CgaColour(attribute & 15);
    FillCellLines(image, row, column, cell_width, kCursorTopLine, kCursorLines, colour);
  }
}

void ApplyDisplayMoment(ScreenImage& image, const VideoMemory& video, const DisplayMoment& moment) {
  if (video.graphics()) return;
  for (int row = 0; row < VideoMemory::kRows; ++row) {
    for (int column = 0; column < video.columns(); ++column) {
      ApplyDisplayMomentToCell(image, video, moment, row, column);
    }
  }
}

bool BlinkClock::CharactersLit(double now_ms) {
  return Lit(now_ms, kCharacterHalf_ms);
}

bool BlinkClock::CursorLit(double now_ms) {
  return Lit(now_ms, kCursorHalf_ms);
}

// Gives infinity when neither phase matters. At 300 ms the characters turn next at about 533 ms
// and the cursor at 400 ms, so with both the answer is 400.
double BlinkClock::NextChange_ms(double now_ms, bool characters_matter, bool cursor_matters) {
  double next = std::numeric_limits<double>::infinity();
  if (characters_matter) next = std::min(next, NextTurn(now_ms, kCharacterHalf_ms));
  if (cursor_matters) next = std::min(next, NextTurn(now_ms, kCursorHalf_ms));
  return next;
}

}  // namespace korindel::platform
