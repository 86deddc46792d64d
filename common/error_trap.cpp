/*
 * Turns an error number into a line for the player and decides what becomes of the step that
 * failed. An error the player cannot put right goes to the status line and out through the abort
 * exit; the others get a box and a key press. Guard runs the step again whenever Handle returns,
 * so each way of giving up must leave by an exit instead.
 */
#include "common/error_trap.h"

#include "common/exits.h"
#include "machine/keyboard.h"
#include "machine/video_memory.h"

namespace korindel::common {
namespace {

using platform::character::kEscape;
constexpr int kBlink = 128;

}  // namespace

ErrorMessage MessageForError(int error_number) {
  switch (error_number) {
    case 7:
    case 14:
      return {"Out of memory", false};
    case 27:
      return {"PRINTER NOT READY", true};
    case 61:
    case 67:
      return {"Out of disk space", false};
    case 71:
      return {"DISK DRIVE NOT READY", true};
    case 72:
      return {"Disk media error", false};
    default:
      return {"A type " + std::to_string(error_number) + " Error has just occurred", false};
  }
}

void ErrorTrap::Handle(int error_number) {
  if (policy_.switch_to_text_mode) machine_.video().SetMode(platform::VideoMode::kText80);
  const ErrorMessage message = MessageForError(error_number);
  if (!message.retry) {
    routines_.StatusMessage(message.text + ", aborting to DOS ....");
    AbortExit(handoff_);
  }

  const int colour = policy_.retry_box_colour;
  routines_.OpenWindow(9, 20, 7, 42, colour, 3, 2, 1);
  // A text of 20 characters starts at column 30 and ends at 49. Adding 128 sets the blink bit:
  // 0x4E becomes 0xCE.
  routines_.PrintAt(10, 40 - static_cast<int>(message.text.size()) / 2, message.text,
                    colour + kBlink);
  machine_.Beep();
  routines_.PrintAt(12, 22, "Please correct this error if possible", colour);
  routines_.PrintAt(13, 30, "Press a key when ready", colour);
  routines_.PrintAt(14, 32, "or <ESC> to Abort.", colour);
  const int key = routines_.WaitKey();
  routines_.CloseWindow();
  retry_box_shown_ = true;
  // Function keys count as a retry too, as WaitKey gives 0 for them.
  if (key == kEscape) AbortExit(handoff_);
  if (policy_.after_retry == ErrorTrapPolicy::AfterRetry::kPlainExit) throw PlainExit{};
}

}  // namespace korindel::common
