#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <utility>

namespace korindel::platform {

// The programs' one source of chance: uniform in [0, 1), the same sequence
// for the same seed on every machine.
class Random {
 public:
  // Hears each seed a program draws (from the clock) and gives the seed to
  // use: a sitting's recorder writes it down, a replay gives back the one
  // recorded, since a replay's clock cannot be a window's to the millisecond.
  using SeedHook = std::function<std::uint64_t(std::uint64_t drawn)>;

  explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
  void Seed(std::uint64_t drawn) { engine_.seed(seed_hook_ ? seed_hook_(drawn) : drawn); }
  double Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  void set_seed_hook(SeedHook hook) { seed_hook_ = std::move(hook); }
  const SeedHook& seed_hook() const { return seed_hook_; }

 private:
  std::mt19937_64 engine_;
  SeedHook seed_hook_;
};

// The bits of a single-precision number (the timer), which the programs
// seed chance with.
inline std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace korindel::platform
