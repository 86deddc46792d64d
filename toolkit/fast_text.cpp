#include "toolkit/fast_text.h"

#include <cstdint>

namespace korindel::platform {
namespace {

constexpr int kScreenColumns = 80;
constexpr int kScreenCells = kScreenColumns * VideoMemory::kRows;

// Display memory is one run of cells, so the cell after column 79 is
// column 0 of the next row; cells before the first or past the last are lost.
void PutLinearCell(VideoMemory& video, int cell, char character, int attribute) {
  if (cell < 0 || cell >= kScreenCells) return;
  video.PutCell(cell / kScreenColumns, cell % kScreenColumns, static_cast<std::uint8_t>(character),
                static_cast<std::uint8_t>(attribute));
}

}  // namespace

void FastText(VideoMemory& video, int row, int column, std::string_view text, int attribute) {
  int cell = row * kScreenColumns + column;
  for (const char character : text) PutLinearCell(video, cell++, character, attribute);
}

void FillCells(VideoMemory& video, int row, int column, int count, char character, int attribute) {
  int cell = row * kScreenColumns + column;
  for (int i = 0; i < count; ++i) PutLinearCell(video, cell++, character, attribute);
}

}  // namespace korindel::platform
