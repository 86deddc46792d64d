#pragma once

#include <string>
#include <string_view>

#include "machine/clock.h"

namespace korindel::episode1 {

using platform::CalendarDate;

// The diary's date line: day/month/year without leading zeros, then the
// uncle's name.
std::string DiaryDateLine(const CalendarDate& date);

// A diary line with the player's name and the words for a niece or a
// nephew put in.
std::string BuildDiaryLine(std::string_view line, std::string_view player_name, char sex);

}  // namespace korindel::episode1
