/*
 * Runs the chapter's two puzzles one after the other, between an opening and the accounts, and
 * supplies the small screen, music and question helpers. Both puzzles share the same board and
 * move loop; the phase and marker colour set before the moves tell them apart.
 */
#include "episode2/letter_from_the_past.h"

#include "common/exits.h"
#include "episode2/map_picture.h"

namespace korindel::episode2 {

int MovesScore(int moves) {
  return common::ChapterScore(moves);
}

// The run, machine, routines and text output are kept by reference and must outlive this object;
// the player is copied.
LetterFromThePast::LetterFromThePast(common::ChapterRun& run, platform::Machine& machine,
                                     common::UtilityRoutines& routines, platform::TextOutput& text,
                                     const common::ChapterPlayer& player)
    : run_(run), machine_(machine), routines_(routines), text_(text), player_(player) {}

void LetterFromThePast::Play() {
  Opening();

  SetUpBoardScreen(kShardPhase);
  DrawJournalPage();
  marker_colour_ = kShardPhase.marker_colour;
  phase_ = kShardPhase;
  MarkAndShuffle();
  PlayMoves();
  ShardClose();

  MapIntroduction();
  SetUpBoardScreen(kMapPhase);
  DrawMapPicture(machine_.graphics());
  // Saved before MarkAndShuffle, so that store A holds the map whole.
  routines_.ScreenStore(common::ScreenStoreAction::kSaveToA);
  marker_colour_ = kMapPhase.marker_colour;
  MarkAndShuffle();
  phase_ = kMapPhase;
  PlayMoves();
  MapClose();

  Accounts();
}

void LetterFromThePast::PrintCentred(std::string_view text, int row) {
  // A text of 22 characters starts in column 21 - 11 = 10; one of 40 starts in column 1, and
  // longer ones do not fit.
  text_.Locate(row, 21 - static_cast<int>(text.size()) / 2);
  text_.Print(text);
}

void LetterFromThePast::PlayTune(Tune tune) {
  common::PlayTune(machine_, tune);
}

void LetterFromThePast::QueueTune(Tune tune) {
  common::QueueTune(machine_, tune);
}

void LetterFromThePast::ForegroundMusic() {
  machine_.Play("mf");
}

common::Answer LetterFromThePast::Ask(int most, std::string_view allowed) {
  return common::ReadAnswer(machine_, text_, most, allowed);
}

common::Answer LetterFromThePast::AskAt(int row, int column, int most, std::string_view allowed) {
  text_.Locate(row, column);
  return Ask(most, allowed);
}

void LetterFromThePast::WaitForReturn() {
  if (Ask(0, "").escape) Abandon();
}

void LetterFromThePast::BlankField(int row, int column, int width) {
  text_.Locate(row, column);
  text_.Print(std::string(static_cast<std::size_t>(width), ' '));
}

void LetterFromThePast::Abandon() {
  run_.AbortExit();
}

}  // namespace korindel::episode2
