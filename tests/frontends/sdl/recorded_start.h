#pragma once

#include <optional>
#include <string>

#include "driver/headless_command.h"

namespace korindel::testing {

// The clock (HH:MM:SS) and date (YYYY-MM-DD) a recording's first lines
// give to play it again with.
struct RecordedStart {
  std::string clock;
  std::string date;
};

inline std::optional<RecordedStart> StartOfRecording(const std::string& script) {
  const auto clock_at = script.find("--clock ");
  const auto date_at = script.find("--date ");
  if (clock_at == std::string::npos || date_at == std::string::npos) return std::nullopt;
  RecordedStart start{script.substr(clock_at + 8, 8), script.substr(date_at + 7, 10)};
  if (!driver::ParseTimeOfDay(start.clock) || !driver::ParseDate(start.date)) return std::nullopt;
  return start;
}

}  // namespace korindel::testing
