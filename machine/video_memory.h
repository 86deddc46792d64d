#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace korindel::platform {

enum class VideoMode { kText80, kText40, kGraphics320 };

struct CursorState {
  int row = 0;  // 0-based
  int column = 0;
  bool visible = true;
};

// The 16 KiB of a CGA card. Text modes keep (character, attribute) pairs;
// graphics mode 4 keeps 2 bits a pixel, even lines at 0x0000, odd at 0x2000.
class VideoMemory {
 public:
  static constexpr std::size_t kSize = 16384;
  static constexpr int kRows = 25;
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  using Bytes = std::array<std::uint8_t, kSize>;

  VideoMemory() { SetMode(VideoMode::kText80); }

  // Switching mode clears the memory, as the PC's mode set does.
  void SetMode(VideoMode mode);
  VideoMode mode() const { return mode_; }
  bool graphics() const { return mode_ == VideoMode::kGraphics320; }
  // Text columns of the mode: 80, or 40 (also the graphics mode's text grid).
  int columns() const { return mode_ == VideoMode::kText80 ? 80 : 40; }

  // Text cells, 0-based; out-of-range cells read as 0 and ignore writes.
  std::uint8_t character(int row, int column) const;
  std::uint8_t attribute(int row, int column) const;
  void PutCell(int row, int column, std::uint8_t character, std::uint8_t attribute);

  CursorState& cursor() { return cursor_; }
  const CursorState& cursor() const { return cursor_; }

  // Graphics pixels, colour 0 to 3; no bounds are checked beyond the screen.
  int pixel(int x, int y) const;
  void SetPixel(int x, int y, int colour);
  static bool OnScreen(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }
  // The byte that holds a graphics pixel: four pixels a byte, the leftmost
  // in the top two bits, even lines at 0x0000, odd at 0x2000.
  static std::size_t PixelByte(int x, int y) {
    return static_cast<std::size_t>((y & 1) * 0x2000 + (y >> 1) * 80 + (x >> 2));
  }

  // The whole memory, whatever the mode: screen copies move these bytes.
  const Bytes& bytes() const { return bytes_; }
  void CopyTo(Bytes& store) const { store = bytes_; }
  void CopyFrom(const Bytes& store);

  // Grows on every change, so that a front end redraws only when needed.
  std::uint64_t generation() const { return generation_; }
  void Touch() { ++generation_; }

 private:
  static int PixelShift(int x) { return 6 - 2 * (x & 3); }
  std::size_t CellOffset(int row, int column) const {
    return static_cast<std::size_t>((row * columns() + column) * 2);
  }
  bool InText(int row, int column) const {
    return row >= 0 && row < kRows && column >= 0 && column < columns();
  }

  Bytes bytes_{};
  VideoMode mode_ = VideoMode::kText80;
  CursorState cursor_;
  std::uint64_t generation_ = 0;
};

}  // namespace korindel::platform
