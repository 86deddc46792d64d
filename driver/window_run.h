#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "driver/data_directory.h"
#include "driver/program_registry.h"
#include "driver/script_runner.h"
#include "driver/window_command.h"
#include "frontends/sdl/window_front_end.h"

namespace korindel::driver {

// What a window run needs to know about where it started.
struct WindowRunPlace {
  std::string_view program_name;  // for messages and --help
  std::filesystem::path program;  // the running executable, to find the help files
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  Environment environment;  // to find the player's data directory
  // Opens the window: this process's own loads the window module.
  platform::sdl::WindowOpener open_window;
  // Hears of the window once it is open (tests type and look from here).
  std::function<void(platform::sdl::WindowFrontEnd&)> window_opened;
};

// This process: its executable, its environment, started when given; its
// window comes from the window module beside the executable.
WindowRunPlace PlaceOfThisProcess(std::string_view program_name,
                                  std::chrono::steady_clock::time_point started);

// Exit codes of a window run.
inline constexpr int kWindowExitDone = 0;
inline constexpr int kWindowExitFailed = 1;
inline constexpr int kWindowExitUsage = 2;

// korindel-play: the whole game in one window. Prepares the data directory
// and the hand-off block as a PC just switched on (byte 16 '0', byte 10 the
// drive 'C', the rest 0), then runs the program byte 16 names, one after
// another, until byte 16 is '9'. Closing the window abandons the game: byte 16 becomes '9'.
int RunWindowGame(const std::vector<std::string_view>& args, const ProgramRegistry& registry,
                  const WindowRunPlace& place, const RunOutput& output);

// One program in its own window against the hand-off file as it stands
// (made as the driver would make it, when there is none): korindel,
// episode1 to episode4, for a driver outside the game.
int RunWindowProgram(const std::vector<std::string_view>& args, const ProgramRegistry& registry,
                     int dispatch_code, const WindowRunPlace& place, const RunOutput& output);

}  // namespace korindel::driver
