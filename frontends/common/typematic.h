#pragma once

#include <optional>
#include <vector>

#include "machine/keyboard.h"

namespace korindel::platform {

// The PC keyboard's own key repeat: a key held down types again after half
// a second, then 10.9 times a second, until it is let go or another key
// goes down. The host's repeat is ignored so that the game feels the same
// on every desktop.
class Typematic {
 public:
  static constexpr double kDelay_ms = 500.0;
  static constexpr double kPeriod_ms = 1000.0 / 10.9;

  // A key went down at now_ms and typed key; it repeats from now on.
  // key_id tells the physical key, so that its release can be matched.
  void Press(int key_id, KeyPress key, double now_ms);
  void Release(int key_id);
  void ReleaseAll() { held_.reset(); }

  // The repeats that have fallen due by now_ms, oldest first. After a
  // stall (the game busy elsewhere) only one repeat comes.
  std::vector<KeyPress> Due(double now_ms);
  // When the next repeat falls due, while a key is held.
  std::optional<double> next_due_ms() const;
  bool holds(int key_id) const { return held_ && held_->key_id == key_id; }

 private:
  struct Held {
    int key_id = 0;
    KeyPress key;
    double next_ms = 0.0;
  };
  std::optional<Held> held_;
};

}  // namespace korindel::platform
