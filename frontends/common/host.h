#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "frontends/common/display_picture.h"
#include "frontends/common/picture_layout.h"
#include "machine/clock.h"
#include "machine/machine.h"
#include "machine/screen_image.h"

namespace korindel::platform {

class HostLoop;

// A sound device that plays the samples it is given in turn.
class SoundOut {
 public:
  // Every front end's device plays this many samples a second.
  static constexpr int kSampleRate_hz = 44100;

  virtual ~SoundOut() = default;
  // There is a device to play on (open or not at this moment).
  virtual bool available() const = 0;
  virtual bool muted() const = 0;
  // The loudest the square wave is to be.
  virtual std::int16_t amplitude() const = 0;
  virtual bool open() const = 0;
  // Seconds of sound handed over and not yet played (0 when closed).
  virtual double queued_s() const = 0;
  // False when the device cannot be had.
  virtual bool Open() = 0;
  virtual void Queue(std::span<const std::int16_t> samples) = 0;
  virtual void Close() = 0;
};

// What a front end's host does for the one host loop: its own time, its
// sleep, its events, its picture and its sound device. The loop decides
// everything else, so the window, the page and a headless run are the
// same machine.
class Host {
 public:
  virtual ~Host() = default;
  // The host's steady time in milliseconds: blinks, key repeats, the
  // voice and the pace of the PC's polls are timed by it.
  virtual double Now_ms() const = 0;
  // The time of day and date the machine's clock is read from, once a pass.
  virtual const Clock& time_of_day() const = 0;
  // A host whose clock moves only when it sleeps (a virtual one) needs no
  // reading held: the machine reads its clock as it is.
  virtual bool time_moves_by_itself() const { return true; }
  // Sleeps up to ms, or until an event comes in. A virtual host moves its
  // clock on instead.
  virtual void Sleep(Machine& machine, int ms) = 0;
  // The longest single sleep the host takes.
  virtual double longest_sleep_ms() const = 0;
  // Hands the loop the events that came in (keys through its Type, Press
  // and Release) and acts on the host's own (full screen, mute).
  virtual void TakeEvents(HostLoop& loop, Machine& machine) = 0;
  // The program found the key queue empty: a script or a test may type.
  virtual void KeysWanted(Machine& /*machine*/) {}
  // A test's typist is asked for keys at every tick, as the PC's loop
  // went round, so a loop with a far moment still wakes at the ticks.
  virtual bool wakes_every_tick() const { return false; }
  // The player closed the window or the page: the run stops at this pass.
  virtual bool closing() const { return false; }
  // A host standing in for the loop's own has given every pass it had.
  virtual bool given_all() const { return false; }

  // The picture. A host without one composes none.
  virtual bool shows_pictures() const { return true; }
  // The host blinks the cursor itself (ShowCursor); the picture never holds it.
  virtual bool blinks_cursor_itself() const { return false; }
  virtual bool monochrome() const { return false; }
  // changed: the part of the picture that differs from the one shown last.
  virtual void Show(const ScreenImage& /*picture*/, const PixelRect& /*changed*/) {}
  virtual void ShowCursor(const CursorMark& /*mark*/) {}

  // The sound device, or nothing.
  virtual SoundOut* sound() { return nullptr; }
  // The voice reading the screen can be heard (the sound is on and there).
  virtual bool voice_heard() const { return true; }
  // Whether the voice is still saying the screen, when the host itself
  // knows (a replay gives what the recording says); nothing: the loop asks
  // its narrator.
  virtual std::optional<bool> narrating() const { return std::nullopt; }
};

}  // namespace korindel::platform
