// korindel-play: the player's one command. It runs the game's programs one
// after another by the dispatch code in byte 16 of the hand-off block, in a
// window, or headless under a script (--headless).
#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "driver/game_programs.h"
#include "driver/headless_command.h"
#include "driver/standard_streams.h"
#include "driver/window_run.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const korindel::driver::RunOutput output = korindel::driver::StandardStreams();
  if (std::find(args.begin(), args.end(), "--headless") != args.end()) {
    return korindel::driver::RunHeadlessCommand(args, korindel::driver::GamePrograms(), output);
  }
  const auto place = korindel::driver::PlaceOfThisProcess("korindel-play", started);
  return korindel::driver::RunWindowGame(args, korindel::driver::GamePrograms(), place, output);
}
