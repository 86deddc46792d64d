#pragma once

#include <cstdio>
#include <string_view>

#include "driver/script_runner.h"

namespace korindel::driver {

// A program's messages on the process's own stdout and stderr.
inline RunOutput StandardStreams() {
  return {[](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); },
          [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }};
}

}  // namespace korindel::driver
