#pragma once

#include <memory>

#include "common/program.h"
#include "common/utility_routines.h"
#include "machine/text_output.h"
#include "state/disk.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::common {

// The services each program carries for one run: the screen toolkit, the
// utility routines over it, the screen's text output and the drive of the
// player file.
class ProgramServices {
 public:
  explicit ProgramServices(ProgramContext& context)
      : context_(context),
        toolkit_(context.machine, context.data_directory),
        routines_(context.machine, toolkit_, context.handoff),
        text_(context.machine),
        own_disk_(context.disk ? nullptr
                               : std::make_unique<state::DirectoryDisk>(context.data_directory)) {}

  platform::Machine& machine() { return context_.machine; }
  state::HandoffBlock& handoff() { return context_.handoff; }
  platform::ScreenToolkit& toolkit() { return toolkit_; }
  UtilityRoutines& routines() { return routines_; }
  platform::TextOutput& text() { return text_; }
  state::Disk& disk() { return context_.disk ? *context_.disk : *own_disk_; }
  const TellParent& tell_parent() const { return context_.tell_parent; }

 private:
  ProgramContext& context_;
  platform::ScreenToolkit toolkit_;
  UtilityRoutines routines_;
  platform::TextOutput text_;
  std::unique_ptr<state::DirectoryDisk> own_disk_;
};

}  // namespace korindel::common
