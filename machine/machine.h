#pragma once

#include <optional>
#include <string_view>

#include "machine/clock.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "machine/music/speaker.h"
#include "machine/random.h"
#include "machine/video_memory.h"

namespace korindel::platform {

class Machine;

// What runs the virtual PC: a window, or a headless script. It owns the
// clock and decides what a waiting program's pause costs.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual const Clock& clock() const = 0;
  // Called once a pass by every loop that waits or polls. A window sleeps
  // until its next event or frame and feeds typed keys into the queue; a
  // virtual clock advances a tick and lets its script act.
  virtual void Idle(Machine& machine) = 0;
  // A pass of a loop that waits for a key and nothing else: the clock
  // does not matter to it, so a window need not wake at the timer's ticks.
  virtual void WaitForKey(Machine& machine) { Idle(machine); }
  // A pass of a polling loop that reads the clock and has nothing to do
  // before the clock reads due_s (a time of day as the programs read it),
  // passes midnight, or a key comes. A window may sleep until then; a
  // script's virtual clock moves on a tick, as for Idle, so a replay plays
  // the same.
  virtual void IdleUntil(Machine& machine, float /*due_s*/) { Idle(machine); }
  // A pass of a polling loop that only watches for a key and will have
  // nothing else to do for the next most_polls passes the PC would have
  // made (a blinking cursor's next turn). Gives how many of those passes
  // the pause stood for: a script's virtual clock counts each pass as one;
  // a window may sleep for them, or until a key, at the PC's pace.
  virtual int PollPause(Machine& machine, int /*most_polls*/) {
    Idle(machine);
    return 1;
  }
  // The program asked for a key and the queue was empty.
  virtual void KeyQueueEmpty(Machine& /*machine*/) {}
  // True when the screen is a monochrome monitor, as the player chose.
  virtual bool monochrome_display() const { return false; }
  // Words a picture shows that the screen's text does not hold (letters
  // drawn as lines, a puzzle's solution shown for a moment): the voice
  // reading aloud says them; nothing else changes.
  virtual void Describe(std::string_view /*words*/) {}
  // True while the screens are read aloud and a line is still being said or
  // waits to be: a program that moves on by itself may wait for the voice.
  virtual bool Narrating() const { return false; }
};

// The virtual PC a program runs on: screen, keyboard, clock and chance.
// Each program gets one by reference; nothing of it is global.
class Machine {
 public:
  explicit Machine(FrontEnd& front_end) : front_end_(front_end), graphics_(video_) {}
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  VideoMemory& video() { return video_; }
  const VideoMemory& video() const { return video_; }
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  KeyQueue& keys() { return keys_; }
  Random& random() { return random_; }
  Speaker& speaker() { return speaker_; }
  const Speaker& speaker() const { return speaker_; }

  // Music and sound, as the programs call them.
  void Play(std::string_view macro) { speaker_.Play(*this, macro); }
  void Sound(double frequency_hz, double duration_ticks) {
    speaker_.Sound(*this, frequency_hz, duration_ticks);
  }
  void Beep() { speaker_.Beep(*this); }
  int QueuedNotes() const { return speaker_.QueuedNotes(*this); }
  void WaitUntilQuiet() { speaker_.WaitUntilQuiet(*this); }

  // Seconds since midnight, a tick's resolution, single precision.
  float Timer() const { return TickTime(front_end_.clock().Now()); }
  double precise_time() const { return front_end_.clock().Now(); }
  // Today's date: the host's in a window, the script's in a headless run.
  CalendarDate Today() const { return front_end_.clock().Today(); }

  // A monochrome monitor: the toolkit's boxes take their monochrome colours.
  bool monochrome_display() const { return front_end_.monochrome_display(); }

  // Tells the voice reading aloud what a picture shows (code page 437).
  void Describe(std::string_view words) { front_end_.Describe(words); }
  // The voice reading the screen aloud is still saying something.
  bool narrating() const { return front_end_.Narrating(); }

  // One pass of a waiting or polling loop.
  void Idle() { front_end_.Idle(*this); }
  // A pass of a loop that watches the clock for due_s; see FrontEnd::IdleUntil.
  void IdleUntil(float due_s) { front_end_.IdleUntil(*this, due_s); }
  // A pass of a loop that only watches for a key; see FrontEnd::PollPause.
  int PollPause(int most_polls) { return front_end_.PollPause(*this, most_polls); }
  // The keyboard without waiting: a key, or nothing.
  std::optional<KeyPress> PollKey();
  // Waits for a key.
  KeyPress ReadKey();

 private:
  FrontEnd& front_end_;
  VideoMemory video_;
  Graphics graphics_;
  KeyQueue keys_;
  Random random_;
  Speaker speaker_;
};

}  // namespace korindel::platform
