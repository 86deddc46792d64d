/*
 * Reads back as text what the screen shows. ScreenRow takes the characters straight from text
 * memory, or in graphics mode has GraphicsCell pack each cell's pixels into a 64-bit key and look
 * it up among the font's glyphs. The other two functions work on its rows one at a time, so
 * ScreenShows does not find text that runs over from one row to the next.
 */
#include "platform/screen_text.h"

#include <cstdint>
#include <unordered_map>

#include "platform/code_page_437.h"
#include "platform/font.h"

namespace korindel::platform {
namespace {

std::uint64_t GlyphKey(const std::array<std::uint8_t, 16>& rows) {
  std::uint64_t key = 0;
  // Only the first eight rows count, the top one ending in the highest byte. GraphicsCell must
  // build its key in the same order.
  for (int y = 0; y < 8; ++y) key = key << 8 | rows[static_cast<std::size_t>(y)];
  return key;
}

// Which character a cell's pattern of lit pixels shows; the lowest code
// wins where glyphs look alike, and a blank cell is a space.
const std::unordered_map<std::uint64_t, std::uint8_t>& GlyphLookup() {
  static const auto lookup = [] {
    std::unordered_map<std::uint64_t, std::uint8_t> map;
    map.emplace(0, ' ');
    // Counting down lets a lower code overwrite a higher one with the same glyph.
    for (int code = 255; code >= 1; --code) {
      if (code == 32 || code == 255) continue;
      map[GlyphKey(kFont8x8.rows[static_cast<std::size_t>(code)])] =
          static_cast<std::uint8_t>(code);
    }
    // A glyph without lit pixels would have taken key 0 in the loop, so the space is put back.
    map[0] = ' ';
    return map;
  }();
  return lookup;
}

char GraphicsCell(const VideoMemory& video, int row, int column) {
  std::uint64_t key = 0;
  for (int y = 0; y < 8; ++y) {
    unsigned bits = 0;
    for (int x = 0; x < 8; ++x) {
      // Any colour but 0 counts as lit, so text is recognised whatever colour it is drawn in.
      // Pixels 0 and 7 alone give 0x81.
      bits = bits << 1 | (video.pixel(column * 8 + x, row * 8 + y) != 0 ? 1u : 0u);
    }
    key = key << 8 | bits;
  }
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
