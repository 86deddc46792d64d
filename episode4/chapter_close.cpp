/*
 * Closes the fourth chapter: charges the stage cost, scores it, asks whether to go on to the boat,
 * and saves the results. The score is worked out once and goes to both the hand-off block and the
 * player record, so the two agree. ChapterClose does not return in the ordinary way but ends by
 * throwing.
 */
#include <string>

#include "common/exits.h"
#include "episode4/chapter_texts.h"
#include "episode4/island_search.h"
#include "state/handoff_bytes.h"
#include "state/player_record.h"

namespace korindel::episode4 {
namespace {

constexpr int kChapter = 4;

}  // namespace

int StageScore(int stage_cost) {
  // Whole hundreds only: a stage cost of 1,250 is scored as 12.
  return common::ChapterScore(stage_cost / 100);
}

void IslandSearch::ChapterClose() {
  Keep(common::ScreenStoreAction::kRestoreA);
  PrintCentred(texts::kFoundTheIsland, 2);
  PlayTune(tunes::kSecondFlight);
  capital_ -= stage_cost_;
  PrintCentred(std::string(texts::kStageCost) + std::to_string(stage_cost_), 3);
  // Tested after the subtraction, so 500 less a cost of 500 leaves 0 and counts as out of money.
  // On credit the capital may fall below 1.
  if (!on_credit_ && capital_ < 1) OutOfMoney();

  const int score = StageScore(stage_cost_);
  routines_.WriteHandoffByte(state::handoff_byte::kChapterFourScore, score);
  PrintCentred(std::string(texts::kYouHave) + std::to_string(capital_) + std::string(texts::kLeft),
               24);
  PlayTune(tunes::kMoneyLeft);
  Keep(common::ScreenStoreAction::kRestoreA);

  PrintCentred(texts::kBoat, 2);
  PrintCentred(texts::kCharter, 3);
  machine_.WaitUntilQuiet();
  PrintCentred(texts::kContinue, 24);
  const common::Answer answer = Ask(1, "YyNn");
  if (answer.escape) run_.AbortExit();
  const bool on_to_the_boat = IsYes(answer);
  if (on_to_the_boat) {
    QueueTune(tunes::kToTheBoat);
    Keep(common::ScreenStoreAction::kRestoreA);
    PrintCentred(texts::kRememberLogBook[0], 2);
    PrintCentred(texts::kRememberLogBook[1], 3);
    PrintCentred(texts::kRememberLogBook[2], 24);
    machine_.WaitUntilQuiet();
  }
  run_.HandOnTo(on_to_the_boat);

  PlayTune(tunes::kChapterClose);
  Keep(common::ScreenStoreAction::kRestoreA);
  run_.SaveResults(player_, [&](state::PlayerRecord& record) {
    record.set_capital(capital_);
    record.set_chapters_done(kChapter);
    record.set_chapter_four_score(score);
  });
  throw common::PlainExit{};
}

}  // namespace korindel::episode4
