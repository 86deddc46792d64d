// The dangers of the burning cottage and the ways the chapter ends.
#include <cctype>
#include <string>

#include "common/answer_line.h"
#include "common/exits.h"
#include "episode1/cottage_colours.h"
#include "episode1/cottage_game.h"
#include "episode1/cottage_tunes.h"
#include "episode1/story_texts.h"
#include "machine/letter_case.h"

namespace korindel::episode1 {
namespace {

// Plays out the deaths, the abort question and the ways out of the cottage, then leaves the
// chapter or puts the player back in. Burnt and DynamiteExplodes both finish in RetryQuestion,
// which never returns: it throws PlainExit or takes the abort exit. LeaveCottage lists the
// salvage, then lets the envelope and the diary decide between going back in, the failure menu and
// the diary. On the paths that can return, the floor is saved with the figure hidden before the
// screen is overwritten, so that RestoreFloor can bring it back.
constexpr int kObjectRow = CottageScreen::kObjectRow;
constexpr int kSecondObjectRow = CottageScreen::kSecondObjectRow;

// An empty answer gives '\0', which equals neither 'Y' nor 'N', so both yes/no questions here
// treat it as leaving the game.
char Upper(const common::Answer& answer) {
  return answer.text.empty() ? '\0' : platform::UpperCase(answer.text.front());
}

}  // namespace

// Taking the last charge leaves the extinguisher marked as carried; the next FireStep sees 0
// charges and calls ExtinguisherExhausted before it tests for contact.
void CottageGame::UseExtinguisher() {
  PlayTune(machine_.random().Next() < 0.5 ? tunes::kPuff : tunes::kOtherPuff);
  --state_.charges;
}

void CottageGame::ExtinguisherExhausted() {
  state_.extinguisher = Extinguisher::kUsedUp;
  PlayTune(tunes::kExtinguisherEmpty);
  PlayTuneInBackground(tunes::kExtinguisherEmptyFlash);
  // The two words flash while the last tune plays.
  while (machine_.QueuedNotes() > 0) {
    screen_.WriteObject(kObjectRow, kExtinguisherName);
    screen_.WriteObject(kSecondObjectRow, kExhausted);
    machine_.Idle();
    screen_.ClearObjectLine(kObjectRow);
    screen_.ClearObjectLine(kSecondObjectRow);
    machine_.Idle();
  }
  TuneWait();
  // Keeps FireStep from repeating this scene at each later step, since charges stays at 0.
  state_.exhaustion_shown = true;
}

void CottageGame::Burnt() {
  screen_.graphics().SetBackground(colour::kRedBackground);
  screen_.ClearPanel();
  PlayTune(tunes::kCatastrophe);
  PlayTune(tunes::kLament);
  screen_.WriteCentred(16, kBurnt[0]);
  screen_.WriteCentred(18, kBurnt[1]);
  screen_.WriteCentred(19, kBurnt[2]);
  RetryQuestion();
}

void CottageGame::DynamiteExplodes() {
  platform::Graphics& graphics = screen_.graphics();
  PlayTune(tunes::kCatastrophe);
  for (int i = 0; i < 20; ++i) {
    graphics.SetBackground(RandomWhole(1, 2));
    graphics.SetPalette(RandomWhole(0, 15));
    machine_.Idle();  // a moment for each flash to be seen
  }
  PlayTune(tunes::kExplosion);
  // The flashes leave random colours behind, so the usual pair is set again before the message
  // area is drawn.
  graphics.SetBackground(0);
  graphics.SetPalette(1);
  graphics.FilledBox({1, 107}, {254, 190}, colour::kBlack);
  graphics.SetBackground(colour::kRedBackground);
  const int pieces = RandomWhole(1, 999);
  screen_.WriteCentred(18, kDynamiteExploded);
  screen_.WriteCentred(19, kHasExploded);
  PlayTune(tunes::kLament);
  screen_.WriteCentred(20, kBlownInto);
  screen_.WriteCentred(21, " " + std::to_string(pieces) + std::string(kDifferentPieces));
  PlayTune(tunes::kDifferentPieces);
  RetryQuestion();
}

void CottageGame::RetryQuestion() {
  // Keys pressed while the tunes played would otherwise answer the question before it is read.
  common::DropKeysTypedAhead(machine_);
  const common::Answer answer = Ask(23, kTryAgain, 1, "YyNn");
  if (!answer.escape && Upper(answer) == 'Y') {
    // The chapter starts again from its beginning.
    machine_.video().SetMode(platform::VideoMode::kText80);
    throw common::PlainExit{};
  }
  run_.AbortExit();
}

void CottageGame::AbortGame() {
  // The figure must go before SaveFloor, or its footprints would become part of the stored floor
  // and stay there after RestoreFloor.
  HideFigure();
  SaveFloor();
  screen_.ClearPanel();
  PlayTune(tunes::kAbortGame);
  screen_.WriteCentred(18, kAbortGame);
  const common::Answer answer = Ask(22, kAreYouSure, 1, "YyNn");
  if (answer.escape || Upper(answer) != 'N') run_.AbortExit();
  RestoreFloor();
  ShowFigure(Footprint::kLeftA);
  // kLeftA is now on the screen, so the next step left must show kLeftB.
  state_.steps.left = 1;
}

void CottageGame::LeaveCottage(WayOut way_out) {
  HideFigure();
  SaveFloor();
  screen_.ClearView();
  platform::Graphics& graphics = screen_.graphics();
  if (way_out == WayOut::kFall) {
    // Changed only after SaveFloor, which still needed the old value to put the upstairs picture
    // in store B.
    state_.upstairs = false;
    PlayTuneInBackground(tunes::kCatastrophe);
    for (int row = 5; row <= 19; ++row) {
      screen_.WriteCentred(row, kFalling);
      graphics.SetBackground(RandomWhole(0, 15));
      machine_.Idle();  // a moment for each flash to be seen
    }
    TuneWait();
    screen_.ClearView();
    graphics.SetBackground(0);
  }
  screen_.WriteCentred(3, kOutOfTheInferno);
  PlayTuneInBackground(tunes::kOutOfTheInferno);
  TuneWait();
  screen_.WriteCentred(5, kSalvage);
  PlayTune(tunes::kSalvage);
  Pause(0.5f);
  ListSalvage();
  // Without the envelope the player goes back in whatever else was taken; the answer to the prompt
  // is not looked at, so ESC does not leave here.
  if (!state_.Taken(Item::kEnvelope)) {
    screen_.WriteCentred(20, kMoreToFind[0]);
    screen_.WriteCentred(21, kMoreToFind[1]);
    Ask(23, kPressEnter, 0, "");
    GoBackIn();
    return;
  }
  screen_.ClearView();
  if (!state_.Taken(Item::kDiary)) {
    if (FailureMenu()) GoBackIn();
    return;
  }
  ReadDiary();
}

void CottageGame::ListSalvage() {
  // Each entry moves the row down before it writes. With candle, envelope and diary the rows are 7
  // and 8, then 10, 11, 12, 14 and 16, then 18 and 20.
  int row = 5;
  if (!state_.Taken(Item::kDiary) && !state_.Taken(Item::kEnvelope) &&
      !state_.Taken(Item::kCandle)) {
    row += 2;
    PlayTuneInBackground(tunes::kNothingAtAll);
    screen_.WriteCentred(row, kNothingAtAll);
    TuneWait();
  }
  if (state_.Taken(Item::kCandle)) {
    row += 2;
    PlayTuneInBackground(tunes::kWontOpen);
    screen_.WriteCentred(row, kCandleListed);
    TuneWait();
    row += 1;
    screen_.WriteCentred(row, kNoUseAtAll);
    PlayTune(tunes::kOtherPuff);
  }
  if (state_.Taken(Item::kEnvelope)) {
    PlayTuneInBackground(tunes::kEnvelopeSalvaged);
    // Needs one gap for each line of kEnvelopeListed, since both are read with the same index.
    constexpr std::array<int, 5> kGaps = {2, 1, 1, 2, 2};
    for (std::size_t i = 0; i < kEnvelopeListed.size(); ++i) {
      row += kGaps[i];
      screen_.WriteCentred(row, kEnvelopeListed[i]);
    }
    TuneWait();
  }
  if (state_.Taken(Item::kDiary)) {
    row += 2;
    PlayTuneInBackground(tunes::kDiarySalvaged);
    screen_.WriteCentred(row, kDiaryListed);
    TuneWait();
    if (state_.Taken(Item::kEnvelope)) {
      row += 2;
      screen_.WriteCentred(row, kOpenItUp);
      PlayTune(tunes::kOpenItUp);
    }
  }
}

bool CottageGame::FailureMenu() {
  for (const MenuLine& line : kFailureMenu) screen_.WriteCentred(line.row, line.text);
  const common::Answer answer = AnswerAt(20, 6, 1, "123");
  if (answer.escape) run_.AbortExit();
  // '0' stands for an empty answer; it matches no choice and ends in the abort exit, as '3' does.
  const char choice = answer.text.empty() ? '0' : answer.text.front();
  if (choice == '1') return true;
  if (choice == '2') throw common::PlainExit{};
  run_.AbortExit();
}

void CottageGame::GoBackIn() {
  state_.place = 0;
  // Must be cleared before RestoreFloor, which then picks the downstairs picture. The figure is
  // not drawn here: EnterCottage places and shows it.
  state_.upstairs = false;
  RestoreFloor();
}

}  // namespace korindel::episode1
