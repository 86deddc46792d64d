// korindel-play: the player's one command. It runs the game's programs one
// after another by the dispatch code in byte 16 of the hand-off block, in a
// window, or headless under a script (--headless); --players shows a parent
// every player of the player file.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "driver/game_programs.h"
#include "driver/headless_command.h"
#include "driver/play_usage.h"
#include "driver/players_view.h"
#include "driver/standard_streams.h"
#include "driver/window_run.h"

namespace {

int Run(const std::vector<std::string_view>& args, std::chrono::steady_clock::time_point started) {
  const korindel::driver::RunOutput output = korindel::driver::StandardStreams();
  const auto given = [&args](std::string_view option) {
    return std::find(args.begin(), args.end(), option) != args.end();
  };
  if (given("--help") || given("-h")) {
    output.out(korindel::driver::PlayUsage());
    return 0;
  }
  if (given("--players")) {
    return korindel::driver::RunPlayersCommand(
        args, [](const char* name) -> const char* { return std::getenv(name); }, output);
  }
  if (given("--headless")) {
    return korindel::driver::RunHeadlessCommand(args, korindel::driver::GamePrograms(), output);
  }
  const auto place = korindel::driver::PlaceOfThisProcess("korindel-play", started);
  return korindel::driver::RunWindowGame(args, korindel::driver::GamePrograms(), place, output);
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  return korindel::driver::WithStandardOutputWritten(
      "korindel-play", Run(std::vector<std::string_view>(argv + 1, argv + argc), started));
}
