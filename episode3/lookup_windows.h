#pragma once

#include <array>
#include <cstdint>

#include "common/program_services.h"
#include "episode3/london_state.h"

namespace korindel::episode3 {

// The reference windows on F1 to F5 over the menu: what is still to be
// found, and the documents earned at Lloyds, the Met Office, the Maritime
// Museum and Hatton Gardens. They stack; ESC closes the one on top, and
// the menu goes on when the last one is closed.
class LookupWindows {
 public:
  LookupWindows(const LondonState& state, common::ProgramServices& services)
      : state_(state), services_(services) {}

  // Called with a key that came as two characters.
  void LookUp(std::uint8_t scan_code);

 private:
  static constexpr int kKinds = 5;

  bool Available(int kind) const;
  void Open(int kind);
  void OpenStillRequired();

  const LondonState& state_;
  common::ProgramServices& services_;
  std::array<bool, kKinds> open_{};
};

}  // namespace korindel::episode3
