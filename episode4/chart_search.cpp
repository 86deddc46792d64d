#include <string>

#include "common/answer_line.h"
#include "common/exits.h"
#include "episode4/chapter_texts.h"
#include "episode4/island_search.h"
#include "episode4/search_square.h"

namespace korindel::episode4 {
namespace {

constexpr int kWrongSquareCost = 200;
constexpr float kAnswerShown_s = 2.0f;
// The least time "You have no money left!" stays on the screen.
constexpr float kNoMoneyShown_s = 2.0f;

}  // namespace

void IslandSearch::Search(SearchForm form) {
  bool first_prompts = form == SearchForm::kFirst;
  for (;;) {
    if (first_prompts) {
      PrintCentred(texts::kWhereToStart, 23);
      PrintCentred(texts::kStartSearching, 24);
      PlayTune(tunes::kBeforeEntry);
    }
    first_prompts = true;
    const common::Answer square = Ask(2, kSquareCharacters);
    if (square.escape) run_.AbortExit();
    if (square.text.size() != 2) {
      machine_.Beep();
      continue;
    }
    Keep(common::ScreenStoreAction::kRestoreB);
    if (!InIslandArea(square.text)) {
      AnswerWrongSquare();
      AddAndTestMoney(kWrongSquareCost);
      PlayTune(tunes::kWrongSquare);
      routines_.Delay(kAnswerShown_s);
      Keep(common::ScreenStoreAction::kRestoreB);
      continue;
    }
    PrintCentred(texts::kGoodPlace, 23);
    PrintCentred(texts::kToLook, 24);
    PlayTune(tunes::kArrival);
    Keep(common::ScreenStoreAction::kRestoreB);
    AddAndTestMoney(helicopter_price_);
    PrintCentred(texts::kHelicopterWaiting, 23);
    return;
  }
}

void IslandSearch::AnswerWrongSquare() {
  platform::Random& random = machine_.random();
  const auto pick = static_cast<std::size_t>(random.Next() * texts::kWrongSquareAnswers.size());
  const texts::WrongSquareAnswer& answer = texts::kWrongSquareAnswers[pick];
  std::string said(answer.before_name);
  if (answer.names_player) said += player_.name;
  said += answer.after_name;
  PrintCentred(said, 23);
}

void IslandSearch::AddAndTestMoney(int cost) {
  stage_cost_ += cost;
  if (!on_credit_ && capital_ < stage_cost_) OutOfMoney();
}

void IslandSearch::OutOfMoney() {
  PrintCentred(texts::kNoMoneyLeft, 24);
  machine_.Play(kOutOfMoneyMusic);
  PlayTune(tunes::kVoyageTheme);
  // The message (and at the close the stage's cost above it) stays while
  // its tune is heard, and two seconds at least, before the picture is
  // brought back under the question.
  routines_.Delay(kNoMoneyShown_s);
  machine_.WaitUntilQuiet();
  BackToTheLatestPicture();
  PrintCentred(texts::kStartAgain, 3);
  PrintCentred(texts::kStartAgainPrompt, 24);
  common::DropKeysTypedAhead(machine_);
  // ESC here ends the answer like Enter: what was typed decides.
  const common::Answer again = Ask(1, "YyNn");
  if (IsYes(again)) throw common::PlainExit{};
  run_.AbortExit();
}

}  // namespace korindel::episode4
