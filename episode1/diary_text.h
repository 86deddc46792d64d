#pragma once

#include <string>
#include <string_view>

namespace korindel::episode1 {

// A day of the calendar, as the PC's date gives it.
struct CalendarDate {
  int day = 1;
  int month = 1;
  int year = 1990;
};

// Today's date on the PC the game runs on.
CalendarDate TodayOnThisPc();

// The diary's date line: day/month/year without leading zeros, then the
// uncle's name.
std::string DiaryDateLine(const CalendarDate& date);

// A diary line with the player's name and the words for a niece or a
// nephew put in.
std::string BuildDiaryLine(std::string_view line, std::string_view player_name, char sex);

}  // namespace korindel::episode1
