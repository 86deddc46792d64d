#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "driver/left_chapter_store.h"
#include "driver/program_registry.h"
#include "driver/script.h"
#include "machine/clock.h"
#include "state/disk.h"
#include "state/handoff_block.h"

namespace korindel::driver {

struct RunSettings {
  std::filesystem::path data_directory = ".";    // korindel.dat, HELP/, the hand-off file
  std::filesystem::path output_directory = ".";  // screens, shots and pixels
  double start_clock_s = 12 * 3600.0;            // the time of day when the run starts
  platform::CalendarDate start_date;             // and its date
  int start_dispatch_code = '0';
  bool champion = false;
  // A whole block to start from instead (a chapter's test starts where the
  // launcher would have left the player); byte 16 still names the program.
  std::optional<state::HandoffBlock::Bytes> start_handoff;
  // The drive of the player file; the data directory when none is given.
  state::Disk* disk = nullptr;
  // The data directory, open and locked for this sitting (-1: opened by path).
  int data_folder_fd = -1;
  // Reading the screens aloud: each line that would be said, when given.
  // The voice takes as long over a line as the window's would, and a
  // script's listen step waits for it.
  std::function<void(std::string_view)> speech;
  // Where each chapter is kept as it is played, to carry on from where it
  // was left; none: chapters are not kept.
  LeftChapterStore* left_chapters = nullptr;
};

// Where a run's messages go: out for what the script asks to print, err
// for what went wrong.
struct RunOutput {
  std::function<void(std::string_view)> out;
  std::function<void(std::string_view)> err;
};

enum class RunStatus { kCompleted, kFailed, kNothingToRun };

struct RunReport {
  RunStatus status = RunStatus::kCompleted;
  state::HandoffBlock::Bytes handoff{};
  double virtual_s = 0.0;  // virtual time the run took
  int programs_started = 0;
};

// The hand-off block as one line: bytes 1 to 16, separated by blanks.
std::string HandoffLine(const state::HandoffBlock::Bytes& bytes);

// Runs the programs from the one the settings name, one after another on one
// headless machine, while the script types, waits and looks at the screen.
// Ends when byte 16 is '9' or names no program, at "end", or when the script
// is used up and the program asks for a key that is not there; then prints
// the hand-off block.
RunReport RunScript(const ProgramRegistry& registry, const std::vector<ScriptStep>& steps,
                    const RunSettings& settings, const RunOutput& output);

}  // namespace korindel::driver
