#include "driver/screen_checksum.h"

#include <cstdio>

namespace korindel::driver {
namespace {

// 64-bit FNV-1a: quick, and any one byte changed changes the sum.
class Fnv1a {
 public:
  void Add(std::uint8_t byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001b3ULL;
  }
  std::uint64_t hash() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t ScreenChecksum(const platform::Machine& machine) {
  Fnv1a sum;
  for (const std::uint8_t byte : machine.video().bytes()) sum.Add(byte);
  sum.Add(static_cast<std::uint8_t>(machine.video().mode()));
  // The colours the graphics mode shows its pixels in.
  sum.Add(static_cast<std::uint8_t>(machine.graphics().palette()));
  sum.Add(static_cast<std::uint8_t>(machine.graphics().background()));
  return sum.hash();
}

std::string ChecksumText(std::uint64_t checksum) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(checksum));
  return text;
}

}  // namespace korindel::driver
