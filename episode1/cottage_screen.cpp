/*
 * Puts the chapter's text into the character grid in white and wipes it by printing spaces over
 * it, while the panel, the view and the plans are drawn in pixels. The centring writers all end in
 * WriteAt, which makes the one PrintText call.
 */
#include "episode1/cottage_screen.h"

#include <string>

#include "episode1/cottage_colours.h"
#include "machine/draw_macro.h"

namespace korindel::episode1 {
namespace {

constexpr int kTextColour = colour::kWhite;
constexpr int kMessageColumn = 5;
constexpr int kMessageWidth = 30;
// Twelve blanks from column 6 reach 17, just what a 12-letter text centred on 12 fills; a longer
// text would leave its ends behind.
constexpr int kLineWidth = 12;
constexpr int kLocationColumn = 6;
constexpr int kObjectColumn = 22;

int Length(std::string_view text) {
  return static_cast<int>(text.size());
}

}  // namespace

void CottageScreen::WriteFrom(int row, int centre_column, std::string_view text) {
  // Half the length is rounded down: five letters centred on 21 start at 19 and end at 23, four
  // end at 22.
  WriteAt(row, centre_column - Length(text) / 2, text);
}

void CottageScreen::WriteAt(int row, int column, std::string_view text) {
  graphics_.PrintText(row, column, text, kTextColour);
}

void CottageScreen::WriteCentred(int row, std::string_view text) {
  WriteFrom(row, 21, text);
}
void CottageScreen::WriteLocation(int row, std::string_view text) {
  WriteFrom(row, 12, text);
}
void CottageScreen::WriteObject(int row, std::string_view text) {
  WriteFrom(row, 28, text);
}

int CottageScreen::ColumnAfterCentred(std::string_view text) {
  // Has to keep the centre and the rounding of WriteCentred: five letters give 21 - 2 + 5 = 24,
  // just past the last one at 23.
  return 21 - Length(text) / 2 + Length(text);
}

void CottageScreen::ClearMessages() {
  const std::string blanks(kMessageWidth, ' ');
  WriteAt(23, kMessageColumn, blanks);
  WriteAt(24, kMessageColumn, blanks);
}

void CottageScreen::ClearLocationLine() {
  WriteAt(kLocationRow, kLocationColumn, std::string(kLineWidth, ' '));
}

void CottageScreen::ClearObjectLine(int row) {
  WriteAt(row, kObjectColumn, std::string(kLineWidth, ' '));
}

void CottageScreen::ClearPanel() {
  graphics_.FilledBox({2, 108}, {252, 190}, colour::kBlack);
}

void CottageScreen::ClearView() {
  graphics_.FilledBox({1, 1}, {254, 190}, colour::kBlack);
}

void CottageScreen::DrawPaths(std::span<const DrawnPath> paths) {
  for (const DrawnPath& path : paths) {
    graphics_.Pset(path.start, colour::kWhite);
    for (const std::string_view macro : path.strings) platform::Draw(graphics_, macro);
  }
}

}  // namespace korindel::episode1
