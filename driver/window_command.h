#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/sdl/window_options.h"

namespace korindel::driver {

// korindel-play [--dir DIR] [--fullscreen] [--scale N] [--mono] [--mute]
//               [--volume N] [--read-aloud] [--speech-rate N] [--timing]
//               [--record FILE]
//               [--version] [--help]
struct WindowCommand {
  platform::sdl::WindowOptions window;
  std::optional<std::filesystem::path> data_directory;  // the player's own when absent
  std::optional<std::filesystem::path> record;          // the script the sitting is written down as
  bool timing = false;  // report the time to the first picture and from keys to pictures
  bool show_help = false;
  bool show_version = false;
};

struct WindowCommandOrError {
  std::optional<WindowCommand> command;
  std::string error;  // what is wrong with the command line, when command is empty
};

inline constexpr int kMostScale = 8;

// The options a window run takes, as --help prints them.
std::string WindowUsage(std::string_view program_name);

// Reads the arguments after the program's name.
WindowCommandOrError ParseWindowCommand(const std::vector<std::string_view>& args);

}  // namespace korindel::driver
