// korindel-play: the player's one command. It runs the game's programs one
// after another by the dispatch code in byte 16 of the hand-off block.
#include <cstdio>
#include <string_view>
#include <vector>

#include "driver/game_programs.h"
#include "driver/headless_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const korindel::driver::RunOutput output{
      [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); },
      [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }};
  return korindel::driver::RunHeadlessCommand(args, korindel::driver::GamePrograms(), output);
}
