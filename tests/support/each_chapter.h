#pragma once

#include <stdexcept>
#include <string>

#include "common/chapter_run.h"
#include "ending/end_of_the_game.h"
#include "episode1/chapter_one.h"
#include "episode2/chapter_two.h"
#include "episode3/chapter_three.h"
#include "episode4/chapter_four.h"

namespace korindel::testing {

// What chapter 1 to 4 (or 5, the end of the game) hands to the shared
// start-up and close-down, for tests that run one in its place.
inline const common::ChapterSettings& SettingsOfChapter(int chapter) {
  switch (chapter) {
    case 1:
      return episode1::ChapterOne::kSettings;
    case 2:
      return episode2::ChapterTwo::kSettings;
    case 3:
      return episode3::ChapterThree::kSettings;
    case 4:
      return episode4::ChapterFour::kSettings;
    case 5:
      return ending::EndOfTheGame::kSettings;
    default:
      throw std::out_of_range("no chapter " + std::to_string(chapter));
  }
}

// The same with the error trap a test gives.
inline common::ChapterSettings SettingsOfChapter(int chapter, common::ErrorTrapPolicy trap) {
  common::ChapterSettings settings = SettingsOfChapter(chapter);
  settings.trap = trap;
  return settings;
}

}  // namespace korindel::testing
