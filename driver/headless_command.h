#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/program_registry.h"
#include "driver/script_runner.h"

namespace korindel::driver {

// korindel-play --headless --script FILE [--dir DIR] [--out DIR]
//               [--clock HH:MM:SS] [--date YYYY-MM-DD] [--start N] [--champion]
//               [--read-aloud --speech-log FILE] [--no-carry-on]
struct HeadlessOptions {
  std::filesystem::path script_file;
  std::filesystem::path speech_log;  // where what would be said aloud goes, when reading aloud
  RunSettings settings;
  // A folder given with --dir is set up as a window sets its folder up, help
  // files and all; the current folder is only locked, never filled with help.
  bool data_directory_named = false;
  // A chapter is recorded as it is played, and one left in the middle is
  // offered to carry on from, as in the window; --no-carry-on turns it off.
  bool carry_on = true;
};

struct HeadlessOptionsOrError {
  std::optional<HeadlessOptions> options;
  std::string error;  // what is wrong with the command line, when options is empty
};

inline constexpr std::string_view kHeadlessUsage =
    "usage: korindel-play --headless --script FILE [--dir DIR] [--out DIR] "
    "[--clock HH:MM:SS] [--date YYYY-MM-DD] [--start N] [--champion] "
    "[--read-aloud --speech-log FILE] [--no-carry-on]\n";

// A script longer than this is not one a person or a recorded sitting wrote.
inline constexpr std::size_t kMostScriptBytes = 4 << 20;

// Exit codes of a headless run.
inline constexpr int kExitCompleted = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNothingToRun = 3;
inline constexpr int kExitAlreadyOpen = 4;  // another sitting has the data folder
inline constexpr int kExitCannotLock = 5;   // the data folder cannot be locked: not played on

// Reads the arguments after the program's name, "--headless" among them.
HeadlessOptionsOrError ParseHeadlessOptions(const std::vector<std::string_view>& args);

// Seconds since midnight for "HH:MM:SS", or nothing when it is not a time of day.
std::optional<double> ParseTimeOfDay(std::string_view text);

// The whole headless command: reads the script, runs it, gives the exit code.
int RunHeadlessCommand(const std::vector<std::string_view>& args, const ProgramRegistry& registry,
                       const RunOutput& output);

}  // namespace korindel::driver
