/*
 * Keeps the screen as one block of bytes, read as text cells or as packed pixels according to the
 * mode, with the cursor beside it. Each write that lands on the screen raises the generation
 * counter, even if the bytes stay the same.
 */
#include "machine/video_memory.h"

namespace korindel::platform {

void VideoMemory::SetMode(VideoMode mode) {
  // Set before the clearing, because graphics() reads it.
  mode_ = mode;
  if (graphics()) {
    bytes_.fill(0);
  } else {
    // A cleared text screen is blanks in light grey on black.
    for (std::size_t i = 0; i < kSize; i += 2) {
      bytes_[i] = ' ';
      bytes_[i + 1] = 7;
    }
  }
  cursor_ = CursorState{};
  Touch();
}

std::uint8_t VideoMemory::character(int row, int column) const {
  // The offset depends on the mode: row 1, column 2 is byte 164 with 80 columns and byte 84 with
  // 40.
  return InText(row, column) ? bytes_[CellOffset(row, column)] : 0;
}

std::uint8_t VideoMemory::attribute(int row, int column) const {
  return InText(row, column) ? bytes_[CellOffset(row, column) + 1] : 0;
}

void VideoMemory::PutCell(int row, int column, std::uint8_t character, std::uint8_t attribute) {
  if (!InText(row, column)) return;
  const std::size_t offset = CellOffset(row, column);
  bytes_[offset] = character;
  bytes_[offset + 1] = attribute;
  Touch();
}

int VideoMemory::pixel(int x, int y) const {
  if (!OnScreen(x, y)) return 0;
  return (bytes_[PixelByte(x, y)] >> PixelShift(x)) & 3;
}

void VideoMemory::SetPixel(int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  std::uint8_t& byte = bytes_[PixelByte(x, y)];
  const int shift = PixelShift(x);
  // At x = 5 the shift is 4, so only bits 4 and 5 change and colour 2 adds 0x20.
  byte = static_cast<std::uint8_t>((byte & ~(3 << shift)) | ((colour & 3) << shift));
  Touch();
}

void VideoMemory::CopyFrom(const Bytes& store) {
  bytes_ = store;
  Touch();
}

}  // namespace korindel::platform
