#include "episode1/diary_text.h"

#include <array>
#include <ctime>

#include "episode1/diary_pages.h"

namespace korindel::episode1 {

CalendarDate TodayOnThisPc() {
  // The local date, as the PC's own calendar shows it.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

std::string DiaryDateLine(const CalendarDate& date) {
  return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
         std::to_string(date.year) + std::string(kDiarySignature);
}

std::string BuildDiaryLine(std::string_view line, std::string_view player_name, char sex) {
  const bool niece = sex == 'F';
  struct Word {
    std::string_view token;
    std::string_view text;
  };
  const std::array<Word, 4> words = {{{"{name}", player_name},
                                      {"{kin}", niece ? "niece" : "nephew"},
                                      {"{she}", niece ? "she" : "he"},
                                      {"{her}", niece ? "her" : "him"}}};
  std::string built(line);
  for (const Word& word : words) {
    for (auto at = built.find(word.token); at != std::string::npos;
         at = built.find(word.token, at + word.text.size())) {
      built.replace(at, word.token.size(), word.text);
    }
  }
  return built;
}

}  // namespace korindel::episode1
