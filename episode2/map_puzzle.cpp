/*
 * Shows the text pages on either side of the map puzzle. The introduction warns of the new help
 * price and waits for the player; the close reports how often the map was examined and what help
 * has cost so far, from counters that Help keeps.
 */
#include <string>

#include "episode2/chapter_texts.h"
#include "episode2/letter_from_the_past.h"

namespace korindel::episode2 {

void LetterFromThePast::MapIntroduction() {
  ClearBoard(machine_.graphics());
  // Queued, so the page can be printed while the tune is still sounding.
  QueueTune(tunes::kMapIntroduction);
  PrintCentred(texts::kMapTitle, 6);
  for (std::size_t i = 0; i < texts::kMapBreaks.size(); ++i) {
    PrintCentred(texts::kMapBreaks[i], 8 + static_cast<int>(i));
  }
  for (std::size_t i = 0; i < texts::kReassemble.size(); ++i) {
    PrintCentred(texts::kReassemble[i], 14 + static_cast<int>(i));
  }
  PrintCentred(texts::kMapHelpPrice[0], 18);
  PrintCentred(texts::kMapHelpPrice[1], 19);
  PrintCentred(texts::kPressReturn, 23);
  ForegroundMusic();
  WaitForReturn();
}

void LetterFromThePast::MapClose() {
  PlayTune(tunes::kMapSolved);
  ClearBoard(machine_.graphics());
  PrintCentred(std::string(texts::kWellDone) + player_.name + "!", 6);
  if (map_helps_ == 0) {
    for (std::size_t i = 0; i < texts::kMapNotExamined.size(); ++i) {
      PrintCentred(texts::kMapNotExamined[i], 9 + static_cast<int>(i));
    }
  } else {
    PrintCentred(texts::kExaminedTheMap, 9);
    // One help reads "only once.", three read " 3 times.".
    PrintCentred(map_helps_ == 1
                     ? std::string(texts::kOnlyOnce)
                     : " " + std::to_string(map_helps_) + std::string(texts::kTimesFullStop),
                 10);
  }
  PrintCentred(texts::kTotalCost, 12);
  // Covers both puzzles, since Help adds the shard and the map prices to the same total.
  PrintCentred("\x9c" + std::to_string(total_cost_) + ".", 13);
  PlayTune(tunes::kMoney);
  for (std::size_t i = 0; i < texts::kMoreToFind.size(); ++i) {
    PrintCentred(texts::kMoreToFind[i], 15 + static_cast<int>(i));
  }
}

}  // namespace korindel::episode2
