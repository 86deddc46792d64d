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
#include "driver/players_view.h"
#include "driver/standard_streams.h"
#include "driver/window_run.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const korindel::driver::RunOutput output = korindel::driver::StandardStreams();
  const auto given = [&args](std::string_view option) {
    return std::find(args.begin(), args.end(), option) != args.end();
  };
  if (given("--players")) {
    return korindel::driver::RunPlayersCommand(
        args, [](const char* name) -> const char* { return std::getenv(name); }, output);
  }
  if (given("--headless")) {
    return korindel::driver::RunHeadlessCommand(args, korindel::driver::GamePrograms(), output);
  }
  if (given("--help")) {
    output.out(korindel::driver::WindowUsage("korindel-play") +
               std::string(korindel::driver::kPlayersHelp));
    return 0;
  }
  const auto place = korindel::driver::PlaceOfThisProcess("korindel-play", started);
  return korindel::driver::RunWindowGame(args, korindel::driver::GamePrograms(), place, output);
}
