#include "driver/window_run.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "driver/prepare_handoff.h"
#include "driver/run_programs.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/stop_running.h"
#include "state/handoff_block.h"

namespace korindel::driver {
namespace {

constexpr const char* kWindowTitle = "Korindel";

std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

void ReportTimings(const platform::sdl::WindowTimings& timings, std::string_view name,
                   const RunOutput& output) {
  std::string report = std::string(name) + ": first picture " + Figure(timings.first_picture_ms) +
                       " ms after the start";
  if (timings.keys_shown > 0) {
    report += "; " + std::to_string(timings.keys_shown) + " keys seen on the screen, " +
              Figure(timings.total_key_to_picture_ms / timings.keys_shown) + " ms on average, " +
              Figure(timings.longest_key_to_picture_ms) + " ms at most";
  }
  output.err(report + "\n");
}

// A run's data directory, made and stocked with the help files; nothing
// (and the reason on err) when it cannot be had.
std::optional<std::filesystem::path> ReadyDataDirectory(const WindowCommand& command,
                                                        const WindowRunPlace& place,
                                                        const RunOutput& output) {
  const auto directory =
      command.data_directory ? command.data_directory : DefaultDataDirectory(place.environment);
  if (!directory) {
    output.err(std::string(place.program_name) +
               ": there is no home directory to keep the player file in; give --dir DIR\n");
    return std::nullopt;
  }
  const std::string problem = MakeDataDirectory(*directory);
  if (!problem.empty()) {
    output.err(std::string(place.program_name) + ": " + problem + "\n");
    return std::nullopt;
  }
  const std::string help_problem = CopyHelpFiles(*directory, ShippedDataDirectories(place.program));
  if (!help_problem.empty()) {
    output.err(std::string(place.program_name) + ": " + help_problem + "; playing without help\n");
  }
  return directory;
}

// What a run does inside the window; true when the window was closed in
// the middle of it.
using InsideWindow = std::function<bool(common::ProgramContext&)>;

// Parses the command line, readies the data directory and the hand-off
// file, opens the window and runs inside it.
int RunInWindow(const std::vector<std::string_view>& args, const WindowRunPlace& place,
                const RunOutput& output,
                const std::function<void(state::HandoffFile&, bool made_new)>& prepare,
                const InsideWindow& inside) {
  const std::string name(place.program_name);
  const WindowCommandOrError parsed = ParseWindowCommand(args);
  if (!parsed.command) {
    output.err(name + ": " + parsed.error + "\n" + WindowUsage(name));
    return kWindowExitUsage;
  }
  const WindowCommand& command = *parsed.command;
  if (command.show_help) {
    output.out(WindowUsage(name));
    return kWindowExitDone;
  }
  if (command.show_version) {
    output.out(name + " " + KORINDEL_VERSION + "\n");
    return kWindowExitDone;
  }
  const auto directory = ReadyDataDirectory(command, place, output);
  if (!directory) return kWindowExitFailed;

  const std::filesystem::path handoff_path = *directory / kHandoffFileName;
  std::error_code error;
  const bool made_new = !std::filesystem::exists(handoff_path, error);
  state::HandoffFile handoff(handoff_path);
  prepare(handoff, made_new);

  const auto warn = [&](std::string_view text) { output.err(name + ": " + std::string(text)); };
  try {
    platform::sdl::SdlFrontEnd front_end(kWindowTitle, command.window, warn, place.started);
    platform::Machine machine(front_end);
    if (place.window_opened) place.window_opened(front_end);
    common::ProgramContext context{machine, handoff, *directory, nullptr};
    // Closing the window is abandoning the game where it stands.
    if (inside(context)) handoff.Write(state::HandoffBlock::kDispatchByte, common::kDispatchStop);
    if (command.timing) ReportTimings(front_end.timings(), name, output);
  } catch (const std::exception& failure) {
    output.err(name + ": " + failure.what() + "\n");
    return kWindowExitFailed;
  }
  return kWindowExitDone;
}

}  // namespace

WindowRunPlace PlaceOfThisProcess(std::string_view program_name,
                                  std::chrono::steady_clock::time_point started) {
  WindowRunPlace place;
  place.program_name = program_name;
  place.program = RunningProgram();
  place.started = started;
  place.environment = [](const char* name) -> const char* { return std::getenv(name); };
  return place;
}

int RunWindowGame(const std::vector<std::string_view>& args, const ProgramRegistry& registry,
                  const WindowRunPlace& place, const RunOutput& output) {
  return RunInWindow(
      args, place, output,
      [](state::HandoffFile& handoff, bool) { PrepareHandoffForPlay(handoff); },
      [&](common::ProgramContext& context) {
        return RunPrograms(registry, context).end == ChainEnd::kStopped;
      });
}

int RunWindowProgram(const std::vector<std::string_view>& args, const ProgramRegistry& registry,
                     int dispatch_code, const WindowRunPlace& place, const RunOutput& output) {
  return RunInWindow(
      args, place, output,
      [](state::HandoffFile& handoff, bool made_new) {
        if (made_new) PrepareHandoffForPlay(handoff);
      },
      [&](common::ProgramContext& context) {
        const auto program = registry.Make(dispatch_code);
        if (!program) return false;
        // The program itself stops without a word when the block names
        // another one; whoever started it from outside is told why.
        const int named = context.handoff.Read(state::HandoffBlock::kDispatchByte);
        if (named != dispatch_code) {
          output.err(std::string(place.program_name) + ": byte 16 of " + kHandoffFileName + " is " +
                     std::to_string(named) + ", not " + std::to_string(dispatch_code) + " ('" +
                     static_cast<char>(dispatch_code) + "'): this program does not run now\n");
        }
        try {
          program->Run(context);
        } catch (const platform::StopRunning&) {
          return true;
        }
        return false;
      });
}

}  // namespace korindel::driver
