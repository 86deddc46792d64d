// One of the game's five programs in a window of its own, against the
// hand-off file in the data directory, for a driver outside the game.
// Built once for each program, with its name, dispatch code and class, and
// linked with that program alone.
#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "driver/program_registry.h"
#include "driver/standard_streams.h"
#include "driver/window_run.h"
#include KORINDEL_PROGRAM_HEADER

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const korindel::driver::RunOutput output = korindel::driver::StandardStreams();
  const auto place = korindel::driver::PlaceOfThisProcess(KORINDEL_PROGRAM_NAME, started);
  korindel::driver::ProgramRegistry registry;
  registry.Add(KORINDEL_DISPATCH_CODE,
               [] { return std::make_unique<korindel::KORINDEL_PROGRAM_CLASS>(); });
  return korindel::driver::WithStandardOutputWritten(
      KORINDEL_PROGRAM_NAME,
      korindel::driver::RunWindowProgram(args, registry, KORINDEL_DISPATCH_CODE, place, output));
}
