#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/headless_front_end.h"
#include "machine/machine.h"
#include "machine/music/play_macro.h"

namespace korindel::scene {

// Runs PLAY "...", SOUND frequency,ticks and BEEP statements with literal
// arguments on the virtual PC, in order and with the music state carried
// over, and keeps every note the speaker queued.
class NotesScript {
 public:
  NotesScript() : machine_(front_end_) {}

  // Runs a whole file's text; stops at the first error, which it returns
  // with its line number.
  std::string Run(std::string_view text);

  const std::vector<platform::NoteEvent>& notes() const { return notes_; }
  // One note a line: frequency in Hz, sounding seconds, silent seconds.
  std::string NoteListing() const;

 private:
  std::string RunLine(std::string_view line);
  std::string RunStatement(std::string_view statement);

  // Time moves one tick of the PC's timer each time the speaker waits.
  platform::HeadlessFrontEnd front_end_;
  platform::Machine machine_;
  std::vector<platform::NoteEvent> notes_;
};

}  // namespace korindel::scene
