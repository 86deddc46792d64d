#include "machine/screen_text.h"

#include <cstdint>
#include <unordered_map>

#include "machine/code_page_437.h"
#include "machine/font.h"

namespace korindel::platform {
namespace {

std::uint64_t GlyphKey(const std::array<std::uint8_t, 16>& rows) {
  std::uint64_t key = 0;
  for (int y = 0; y < 8; ++y) key = key << 8 | rows[static_cast<std::size_t>(y)];
  return key;
}

// Which character a cell's pattern of lit pixels shows; the lowest code
// wins where glyphs look alike, and a blank cell is a space.
const std::unordered_map<std::uint64_t, std::uint8_t>& GlyphLookup() {
  static const auto lookup = [] {
    std::unordered_map<std::uint64_t, std::uint8_t> map;
    map.emplace(0, ' ');
    for (int code = 255; code >= 1; --code) {
      if (code == 32 || code == 255) continue;
      map[GlyphKey(kFont8x8.rows[static_cast<std::size_t>(code)])] =
          static_cast<std::uint8_t>(code);
    }
    map[0] = ' ';
    return map;
  }();
  return lookup;
}

// Which of a byte's four pixels are not in the background colour, as four
// bits, the leftmost pixel highest.
unsigned LitPixels(std::uint8_t byte) {
  return ((byte & 0xC0) != 0 ? 8u : 0u) | ((byte & 0x30) != 0 ? 4u : 0u) |
         ((byte & 0x0C) != 0 ? 2u : 0u) | ((byte & 0x03) != 0 ? 1u : 0u);
}

// A cell's eight lines are two bytes each of the display memory: reading
// them whole keeps a scripted run from spending its time here.
char GraphicsCell(const VideoMemory& video, int row, int column) {
  const VideoMemory::Bytes& bytes = video.bytes();
  std::uint64_t key = 0;
  for (int y = 0; y < 8; ++y) {
    const std::size_t at = VideoMemory::PixelByte(column * 8, row * 8 + y);
    key = key << 8 | LitPixels(bytes[at]) << 4 | LitPixels(bytes[at + 1]);
  }
  if (key == 0) return ' ';
  const auto& lookup = GlyphLookup();
  const auto found = lookup.find(key);
  return static_cast<char>(found == lookup.end() ? ' ' : found->second);
}

}  // namespace

std::string ScreenRow(const VideoMemory& video, int row) {
  std::string out;
  const int columns = video.columns();
  out.reserve(static_cast<std::size_t>(columns));
  for (int column = 0; column < columns; ++column) {
    out += video.graphics() ? GraphicsCell(video, row, column)
                            : static_cast<char>(video.character(row, column));
  }
  return out;
}

std::string ScreenAsUtf8(const VideoMemory& video) {
  std::string out;
  for (int row = 0; row < VideoMemory::kRows; ++row) {
    out += CodePage437ToUtf8(ScreenRow(video, row));
    out += '\n';
  }
  return out;
}

bool ScreenShows(const VideoMemory& video, std::string_view text) {
  if (text.empty()) return true;
  for (int row = 0; row < VideoMemory::kRows; ++row) {
    if (ScreenRow(video, row).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace korindel::platform
