#pragma once

#include <cstdint>
#include <cstring>
#include <random>

namespace korindel::platform {

// The programs' one source of chance: uniform in [0, 1), the same sequence
// for the same seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  double Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

// The bits of a single-precision number (the timer), which the programs
// seed chance with.
inline std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace korindel::platform
