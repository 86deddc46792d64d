#pragma once

#include <array>
#include <cstdint>

#include "common/utility_routines.h"
#include "episode3/london_state.h"
#include "machine/machine.h"

namespace korindel::episode3 {

// The reference windows on F1 to F5 over the menu: what is still to be
// found, and the documents earned at Lloyds, the Met Office, the Maritime
// Museum and Hatton Gardens. They stack; ESC closes the one on top, and
// the menu goes on when the last one is closed.
class LookupWindows {
 public:
  LookupWindows(const LondonState& state, platform::Machine& machine,
                common::UtilityRoutines& routines)
      : state_(state), machine_(machine), routines_(routines) {}

  // Called with a key that came as two characters.
  void LookUp(std::uint8_t scan_code);

 private:
  static constexpr int kKinds = 5;

  bool Available(int kind) const;
  void Open(int kind);
  void OpenStillRequired();

  const LondonState& state_;
  platform::Machine& machine_;
  common::UtilityRoutines& routines_;
  std::array<bool, kKinds> open_{};
};

}  // namespace korindel::episode3
