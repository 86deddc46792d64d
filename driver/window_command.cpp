/*
 * Reads the arguments of a window run from left to right into a WindowCommand and builds the usage
 * text. The first argument that cannot be taken ends the reading with a message and no command, so
 * a caller has to look at command before using it.
 */
#include "driver/window_command.h"

#include "driver/whole_number.h"

namespace korindel::driver {
namespace {

WindowCommandOrError Error(std::string message) {
  return {std::nullopt, std::move(message)};
}

}  // namespace

std::string WindowUsage(std::string_view program_name) {
  return "usage: " + std::string(program_name) + " " + std::string(kWindowSynopsis) + "\n" +
         std::string(kWindowOptionsHelp) +
         "  --version      print the version and stop\n"
         "  --help, -h     print this and stop\n";
}

// Help and version only set a flag and the reading goes on, so a wrong argument after --help is
// still an error. An option given twice keeps its last value.
WindowCommandOrError ParseWindowCommand(const std::vector<std::string_view>& args) {
  WindowCommand command;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--fullscreen") {
      command.window.fullscreen = true;
    } else if (arg == "--mono") {
      command.window.monochrome = true;
    } else if (arg == "--mute") {
      command.window.muted = true;
    } else if (arg == "--read-aloud") {
      command.window.read_aloud = true;
    } else if (arg == "--timing") {
      command.timing = true;
    } else if (arg == "--no-carry-on") {
      command.carry_on = false;
    } else if (arg == "--help" || arg == "-h") {
      command.show_help = true;
    } else if (arg == "--version") {
      command.show_version = true;
    } else if (arg == "--dir" || arg == "--record" || arg == "--scale" || arg == "--volume" ||
               arg == "--speech-rate") {
      if (i + 1 == args.size()) return Error(std::string(arg) + " needs a value");
      // The next argument is taken as the value whatever it looks like: in "--dir --mute" the
      // directory is "--mute" and the sound stays on.
      const std::string_view value = args[++i];
      if (arg == "--dir") {
        if (value.empty()) return Error("--dir needs a directory");
        command.data_directory = std::filesystem::path(value);
      } else if (arg == "--record") {
        if (value.empty()) return Error("--record needs a file");
        command.record = std::filesystem::path(value);
      } else if (arg == "--scale") {
        // With kMostScale at 8, "8" is taken, while "0", "9" and "2x" give the error.
        const auto scale = WholeNumber(value, 1, kMostScale);
        if (!scale) {
          return Error("--scale wants a whole number 1 to " + std::to_string(kMostScale) +
                       ", not '" + std::string(value) + "'");
        }
        command.window.scale = *scale;
      } else if (arg == "--speech-rate") {
        const auto rate = WholeNumber(value, 80, 300);
        if (!rate) {
          return Error("--speech-rate wants 80 to 300 words a minute, not '" + std::string(value) +
                       "'");
        }
        command.window.speech_rate_wpm = *rate;
      } else {
        // What is left here is --volume. An option added to the list of those with values needs
        // its own branch above, or its value is read as a volume.
        const auto volume = WholeNumber(value, 0, 100);
        if (!volume) return Error("--volume wants 0 to 100, not '" + std::string(value) + "'");
        command.window.volume_percent = *volume;
      }
    } else {
      return Error("unknown argument '" + std::string(arg) + "'");
    }
  }
  return {std::move(command), {}};
}

}  // namespace korindel::driver
