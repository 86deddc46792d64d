#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "driver/script_runner.h"

namespace korindel::driver {

// A program's messages on the process's own stdout and stderr.
inline RunOutput StandardStreams() {
  return {[](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); },
          [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }};
}

// A program's exit code once what it wrote on stdout has reached it: a
// parent's `--players > file` on a full disk is told so, and fails (1).
inline int WithStandardOutputWritten(const char* program_name, int code) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return code;
  const int error = errno;
  std::fprintf(stderr, "%s: cannot write to the standard output: %s\n", program_name,
               std::strerror(error));
  return code == 0 ? 1 : code;
}

}  // namespace korindel::driver
