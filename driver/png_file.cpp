/*
 * Turns a picture of three bytes a pixel into a PNG held in memory: the rows, each behind its
 * filter byte, are packed by zlib into a single IDAT chunk between IHDR and IEND.
 */
#include "driver/png_file.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace korindel::driver {
namespace {

// PNG keeps its numbers with the highest byte first: 640 (0x280) goes out as 00 00 02 80.
void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

// The length counts the data alone, but the checksum covers type and data together, so the two are
// joined before crc32 runs over them.
void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type) + std::string(data);
  out += body;
  const auto* bytes = reinterpret_cast<const Bytef*>(body.data());
  PutBigEndian(out, static_cast<std::uint32_t>(crc32(0L, bytes, static_cast<uInt>(body.size()))));
}

}  // namespace

std::string EncodePng(const platform::ScreenImage& image) {
  // Each row is preceded by its filter type, 0: the bytes as they are.
  const auto row_bytes = static_cast<std::size_t>(image.width) * 3;
  std::vector<Bytef> raw;
  raw.reserve((row_bytes + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    const auto row = image.rgb.begin() + static_cast<std::ptrdiff_t>(row_bytes * y);
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(row_bytes));
  }
  // compressBound gives the worst case, so the buffer is large enough for any picture; compress2
  // then overwrites packed_size with the length really used, and IDAT must be cut to that.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<Bytef> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_SPEED) != Z_OK) {
    throw std::runtime_error("the picture could not be compressed");
  }

  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(image.width));
  PutBigEndian(header, static_cast<std::uint32_t>(image.height));
  header += std::string{8, 2, 0, 0, 0};  // 8 bits, RGB, deflate, no filter set, no interlace

  std::string out = "\x89PNG\r\n\x1a\n";
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT",
           std::string_view(reinterpret_cast<const char*>(packed.data()), packed_size));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace korindel::driver
