// One of the game's five programs in a window of its own, against the
// hand-off file in the data directory, for a driver outside the game.
// Built once for each program, with its name and dispatch code.
#include <chrono>
#include <string_view>
#include <vector>

#include "driver/game_programs.h"
#include "driver/standard_streams.h"
#include "driver/window_run.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const korindel::driver::RunOutput output = korindel::driver::StandardStreams();
  const auto place = korindel::driver::PlaceOfThisProcess(KORINDEL_PROGRAM_NAME, started);
  return korindel::driver::RunWindowProgram(args, korindel::driver::GamePrograms(),
                                            KORINDEL_DISPATCH_CODE, place, output);
}
