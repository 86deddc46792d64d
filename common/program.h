#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "machine/machine.h"
#include "state/disk.h"
#include "state/handoff_block.h"

namespace korindel::common {

// Where the reason for an error goes, beyond the child's screen: to the
// grown-up who looks after the game (the terminal, the data folder's log).
using TellParent = std::function<void(std::string_view reason)>;

// What a program runs with: the virtual PC, the hand-off block and the
// directory that holds the player file and the help files.
struct ProgramContext {
  platform::Machine& machine;
  state::HandoffBlock& handoff;
  std::filesystem::path data_directory;
  // The drive of the player file; the data directory when none is given.
  state::Disk* disk = nullptr;
  // Told why, when the error trap stops the game or asks for a retry.
  TellParent tell_parent = {};
};

// One of the five programs (or a test's own). Run returns when the program
// ends; byte 16 of the hand-off block then names the next one.
class Program {
 public:
  virtual ~Program() = default;
  virtual void Run(ProgramContext& context) = 0;
};

// Dispatch codes of byte 16: the digit of the program to run next.
inline constexpr int kDispatchLauncher = '0';
inline constexpr int kDispatchStop = '9';
// '1' to '4' for chapters one to four, '5' for what follows chapter four.
constexpr int DispatchCodeOfChapter(int chapter) {
  return '0' + chapter;
}

}  // namespace korindel::common
