/*
 * Draws the journal page and, once its puzzle is solved, reports the help taken and the cost.
 * DrawJournalPage stores the finished page in buffer A, and ShardClose brings it back from there,
 * so A must not be overwritten in between.
 */
#include <string>

#include "episode2/chapter_texts.h"
#include "episode2/letter_from_the_past.h"
#include "state/handoff_bytes.h"

namespace korindel::episode2 {
namespace {

constexpr int kJournalTitleRow = 6;
constexpr int kJournalDateRow = 9;
constexpr int kVariantFirstRow = 11;
constexpr int kJournalEndRow = 19;

}  // namespace

void LetterFromThePast::DrawJournalPage() {
  ClearBoard(machine_.graphics());
  PrintCentred(texts::kJournalTitle, kJournalTitleRow);
  PrintCentred(texts::kJournalDate, kJournalDateRow);
  // A draw of 0.5 gives 1 + 1 = 2; the result runs from 1 to 3, hence the - 1 in the index below.
  journal_variant_ = static_cast<int>(machine_.random().Next() * 3) + 1;
  routines_.WriteHandoffByte(state::handoff_byte::kChapterTwoVariant, journal_variant_);
  const auto& lines = texts::kJournalVariants[static_cast<std::size_t>(journal_variant_ - 1)];
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PrintCentred(lines[i], kVariantFirstRow + 2 * static_cast<int>(i));
  }
  PrintCentred(texts::kJournalEnd, kJournalEndRow);
  // Must follow the last print: PlayMoves, Help and ShardClose all show this copy.
  routines_.ScreenStore(common::ScreenStoreAction::kSaveToA);
}

void LetterFromThePast::ShardClose() {
  PlayTune(tunes::kShardsSolved);
  ClearBoard(machine_.graphics());
  PrintCentred(texts::kCongratulations, 6);
  if (shard_helps_ == 0) {
    PrintCentred(texts::kNoHelpNeeded, 9);
    PrintCentred(std::string(texts::kHelpComma) + player_.name + "!", 10);
    PrintCentred(texts::kCostNothing[0], 12);
    PrintCentred(texts::kCostNothing[1], 13);
    PrintCentred(texts::kCostNothing[2], 14);
  } else {
    PrintCentred(texts::kYouAskedForHelp, 9);
    PrintCentred(shard_helps_ == 1 ? std::string(texts::kJustOnce) + player_.name
                                   : " " + std::to_string(shard_helps_) +
                                         std::string(texts::kTimes) + player_.name,
                 10);
    PrintCentred(texts::kSoThisHasCost, 12);
    PrintCentred("\x9c" + std::to_string(total_cost_) + std::string(texts::kSoFar), 13);
  }
  PrintCentred(texts::kSeeThe, 17);
  PrintCentred(texts::kTextAgain, 18);
  // ESC here only ends the answer; the chapter goes on to the map.
  const common::Answer again = Ask(1, "YyNn");
  if (again.text == "Y" || again.text == "y") {
    routines_.ScreenStore(common::ScreenStoreAction::kRestoreA);
    PrintCentred(texts::kPressReturn, 23);
    // No characters are accepted, so this only waits for the answer to be ended.
    Ask(0, "");
  }
}

}  // namespace korindel::episode2
