#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/program_registry.h"
#include "driver/window_run.h"
#include "frontends/sdl/sdl_front_end.h"
#include "tests/frontends/sdl/test_window_place.h"
#include "tests/support/temporary_directory.h"

namespace korindel::testing {

// What a test does each time the program in the window wants a key: look
// at the window, press keys, and at the end close it (PushQuit).
using WindowLook = std::function<void(platform::sdl::WindowFrontEnd&, platform::Machine&)>;

// The game in a window over a fresh data folder, with one program (the
// one `make` makes) as its first; the options after --dir DIR are `args`.
// The window run must end well. Call it in ASSERT_NO_FATAL_FAILURE.
inline void PlayOneProgramInAWindow(const driver::ProgramRegistry::Factory& make,
                                    const std::vector<std::string_view>& args,
                                    const WindowLook& look) {
  TemporaryDirectory dir;
  driver::ProgramRegistry registry;
  registry.Add('0', make);
  driver::WindowRunPlace place = TestWindowPlace("korindel-play");
  place.window_opened = [&](platform::sdl::WindowFrontEnd& front_end) {
    front_end.set_keys_wanted([&](platform::Machine& machine) { look(front_end, machine); });
  };
  std::string err;
  const driver::RunOutput output{[](std::string_view) {},
                                 [&](std::string_view text) { err += text; }};
  const std::string data = dir.path().string();
  std::vector<std::string_view> command_line{"--dir", data};
  command_line.insert(command_line.end(), args.begin(), args.end());
  ASSERT_EQ(driver::RunWindowGame(command_line, registry, place, output), driver::kWindowExitDone)
      << err;
}

}  // namespace korindel::testing
