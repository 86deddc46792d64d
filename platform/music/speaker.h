#pragma once

#include <string_view>

namespace korindel::platform {

class Machine;

// The PC speaker and the PLAY music language. (Being built: for now every
// call returns at once and sounds nothing.)
class Speaker {
 public:
  // Plays a string of the PLAY language (foreground waits; MB queues).
  void Play(Machine& machine, std::string_view macro);
  // A tone of a frequency for a number of clock ticks (18.2 a second), blocking.
  void Sound(Machine& machine, double frequency_hz, double duration_ticks);
  // The short system beep.
  void Beep(Machine& machine);
  // Notes still waiting in the background queue behind the one that plays.
  int QueuedNotes(const Machine& machine) const;
  // Waits until the background queue has played out.
  void WaitUntilQuiet(Machine& machine);
};

}  // namespace korindel::platform
