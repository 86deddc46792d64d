/*
 * Builds the parts of the diary that vary: the date line, and page lines whose brace tokens give
 * way to the player's name and the words for the player's sex. Both functions return new strings
 * and leave their inputs alone.
 */
#include "episode1/diary_text.h"

#include <array>

#include "episode1/diary_pages.h"

namespace korindel::episode1 {

std::string DiaryDateLine(const CalendarDate& date) {
  return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
         std::to_string(date.year) + std::string(kDiarySignature);
}

std::string BuildDiaryLine(std::string_view line, std::string_view player_name, char sex) {
  // Only a capital F chooses the female words; other values, a small f included, give the male
  // ones.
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
    // The search resumes after the inserted text, so a name that itself contains {name} cannot
    // keep the loop going forever.
    for (auto at = built.find(word.token); at != std::string::npos;
         at = built.find(word.token, at + word.text.size())) {
      built.replace(at, word.token.size(), word.text);
    }
  }
  return built;
}

}  // namespace korindel::episode1
