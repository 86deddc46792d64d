#pragma once

#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "common/program.h"
#include "common/utility_routines.h"
#include "machine/machine.h"
#include "state/disk.h"
#include "state/handoff_block.h"

namespace korindel::common {

// The retry box's colours.
inline constexpr int kRetryBoxYellowOnRed = 0x4E;
inline constexpr int kRetryBoxBlackOnGrey = 0x70;

// How one program answers an error: what it shows and how it carries on
// after the player has put a printer or a drive right.
struct ErrorTrapPolicy {
  enum class AfterRetry { kRepeatStep, kPlainExit };
  bool switch_to_text_mode = false;  // the graphics chapters go back to 80 columns first
  int retry_box_colour = kRetryBoxBlackOnGrey;
  AfterRetry after_retry = AfterRetry::kRepeatStep;
};

// What the trap says for an error number, and whether the player can put
// it right and retry.
struct ErrorMessage {
  std::string text;
  bool retry = false;
};
ErrorMessage MessageForError(int error_number);

// The error trap every program installs first: a failure the machine
// reports (a drive not ready, a full disk, memory exhausted) is named in
// words, and the game either stops in order or lets the player retry.
class ErrorTrap {
 public:
  // tell_parent hears the reason for each error in words (which file, what
  // is wrong with it, what to do); the child's screen shows the game's own line.
  ErrorTrap(platform::Machine& machine, UtilityRoutines& routines, state::HandoffBlock& handoff,
            ErrorTrapPolicy policy, TellParent tell_parent = {})
      : machine_(machine),
        routines_(routines),
        handoff_(handoff),
        policy_(policy),
        tell_parent_(std::move(tell_parent)) {}

  // Runs a step that may fail. After an error the player can retry, the
  // step runs again (or the program ends, by the program's policy); an
  // error that cannot be put right ends the game through the abort exit.
  template <typename Step>
  decltype(auto) Guard(Step&& step) {
    for (;;) {
      try {
        return std::forward<Step>(step)();
      } catch (const state::DiskError& error) {
        Tell(error.what());
        Handle(error.number());
      } catch (const std::bad_alloc&) {
        Tell("the computer has no memory left for the game");
        Handle(state::dos_error::kOutOfMemory);
      }
    }
  }

  // Shows the error; returns only when the failed step is to be repeated.
  void Handle(int error_number);

  // Whether a retry box has been shown: the launcher and chapter three
  // write their later texts in the box's colour from then on.
  bool retry_box_shown() const { return retry_box_shown_; }

 private:
  void Tell(std::string_view reason) const {
    if (tell_parent_) tell_parent_(reason);
  }

  platform::Machine& machine_;
  UtilityRoutines& routines_;
  state::HandoffBlock& handoff_;
  ErrorTrapPolicy policy_;
  TellParent tell_parent_;
  bool retry_box_shown_ = false;
};

}  // namespace korindel::common
