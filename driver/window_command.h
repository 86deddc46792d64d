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
//               [--record FILE] [--no-carry-on] [--version] [--help | -h]
struct WindowCommand {
  platform::sdl::WindowOptions window;
  std::optional<std::filesystem::path> data_directory;  // the player's own when absent
  std::optional<std::filesystem::path> record;          // the script the sitting is written down as
  bool timing = false;  // report the time to the first picture and from keys to pictures
  // A chapter is recorded as it is played, and one left in the middle is
  // offered to carry on from; a parent may turn that off.
  bool carry_on = true;
  bool show_help = false;
  bool show_version = false;
};

struct WindowCommandOrError {
  std::optional<WindowCommand> command;
  std::string error;  // what is wrong with the command line, when command is empty
};

inline constexpr int kMostScale = 8;

// The options of a window run, after the program's name, and what each does.
inline constexpr std::string_view kWindowSynopsis =
    "[--dir DIR] [--fullscreen] [--scale N] [--mono] [--mute] [--volume N]\n"
    "       [--read-aloud] [--speech-rate N] [--record FILE] [--timing] [--no-carry-on]";
inline constexpr std::string_view kWindowOptionsHelp =
    "  --dir DIR      keep the player file and the help files in DIR\n"
    "                 (else $XDG_DATA_HOME/korindel, or ~/.local/share/korindel)\n"
    "  --fullscreen   start on the whole screen (Alt+Enter switches)\n"
    "  --scale N      show each of the PC's pixels N times larger, 1 to 8\n"
    "                 (else the picture fills the window at 4:3)\n"
    "  --mono         show the screen as a monochrome monitor would\n"
    "  --mute         start without sound (F12 switches)\n"
    "  --volume N     loudness of the speaker, 0 to 100 (50)\n"
    "  --read-aloud   read the screens aloud (F11 switches, F9 says the screen again)\n"
    "  --speech-rate N  words a minute when reading aloud, 80 to 300 (150)\n"
    "  --record FILE  write the sitting down as a script, to play it again with\n"
    "                 --headless --script FILE (for a bug report)\n"
    "  --timing       say how long the first picture and each typed key took\n"
    "  --no-carry-on  keep nothing of a chapter left in the middle, and offer\n"
    "                 none kept before: each chapter starts from its beginning\n";

// The options a window run takes, as --help prints them.
std::string WindowUsage(std::string_view program_name);

// Reads the arguments after the program's name.
WindowCommandOrError ParseWindowCommand(const std::vector<std::string_view>& args);

}  // namespace korindel::driver
