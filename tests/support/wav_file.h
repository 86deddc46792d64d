/*
 * Writes 16-bit samples as a WAV file one byte at a time, least significant first, so the result
 * does not depend on the machine's byte order, and reads the same layout back. The reader takes
 * its fields from fixed offsets, so the header written and those offsets must change together.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

namespace korindel::testing {

// Mono 16-bit PCM in a WAV file, to listen to what a test made.
inline void WriteWav(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                     int rate_hz) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const auto u32 = [&](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.put(static_cast<char>(v >> (8 * k) & 0xFF));
  };
  const auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
  };
  // Three samples give 6 data bytes, a RIFF size of 42 (what follows the first 8 bytes) and a
  // 50-byte file.
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate_hz));
  // Bytes per second: one channel at two bytes a sample.
  u32(static_cast<std::uint32_t>(rate_hz) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data_bytes);
  for (const std::int16_t sample : samples) u16(static_cast<std::uint16_t>(sample));
}

struct WavSound {
  int rate_hz = 0;
  std::vector<std::int16_t> samples;
  double seconds() const {
    return rate_hz == 0 ? 0.0 : static_cast<double>(samples.size()) / rate_hz;
  }
};

// Reads back a file WriteWav wrote (a plain 44-byte header), or nothing.
inline std::optional<WavSound> ReadWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                      bytes[at + 3] << 24);
  };
  // The length test comes first because the others index into the header. A file that cannot be
  // opened reads as empty and ends here, as does one whose stated data length disagrees with its
  // size.
  if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 36, bytes.begin() + 40) != "data" ||
      u32(40) + 44 != bytes.size()) {
    return std::nullopt;
  }
  WavSound sound;
  sound.rate_hz = static_cast<int>(u32(24));
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
    sound.samples.push_back(static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8));
  }
  return sound;
}

}  // namespace korindel::testing
