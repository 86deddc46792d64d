/*
 * Runs chapter three as a loop over a menu that moves on by itself. A MenuStep checks whether the
 * chapter is over, shows the next place and waits a while for a key. Visits and lookups share
 * state_ with the menu, so what a visit changes there is tested at the start of the next step.
 */
#include "episode3/london.h"

#include "common/exits.h"
#include "episode3/menu_wait.h"
#include "episode3/place_table.h"
#include "machine/keyboard.h"

namespace korindel::episode3 {
namespace {

using platform::character::kEscape;
constexpr int kSpace = 32;
constexpr int kExitBoxRow = 18;
// The random start picks one of the first 29 places; the menu then moves
// on by one before it shows any.
constexpr int kRandomStartPlaces = 29;

}  // namespace

// visits_ and lookups_ are handed state_, and visits_ also screen_, so those two must stay
// declared before them in London. The body fills state_ only after they are built: their
// constructors see its default values.
London::London(common::ChapterRun& run, platform::Machine& machine,
               platform::ScreenToolkit& toolkit, common::UtilityRoutines& routines,
               platform::TextOutput& text, state::HandoffBlock& handoff,
               const common::ChapterPlayer& player)
    : run_(run),
      machine_(machine),
      routines_(routines),
      player_(player),
      screen_(machine, toolkit, routines, text, run.trap()),
      visits_(state_, screen_, machine, routines, handoff),
      lookups_(state_, machine, routines) {
  state_.starting_capital = player.capital;
  state_.difficulty = player.level;
  state_.display_name = player.name;
  state_.menu_step_s = MenuStepForDifficulty(player.level);
}

void London::Play() {
  // A text chapter: a graphics chapter before it may have left its mode on.
  platform::VideoMemory& video = machine_.video();
  if (video.mode() != platform::VideoMode::kText80) video.SetMode(platform::VideoMode::kText80);
  screen_.DrawAbortLine();
  Briefing();
  screen_.DrawMainScreen();
  RandomStart();
  // The loop has no break: CompleteChapter and OutOfMoney leave it by throwing common::PlainExit.
  for (;;) MenuStep();
}

void London::RandomStart() {
  const double chance = machine_.random().Next();
  // A draw of 0.5 gives 14 + 1 = 15, so place 16 is the first shown.
  state_.place_index = static_cast<int>(chance * kRandomStartPlaces) + 1;
}

void London::MenuStep() {
  // Tested before the cash, so a player whose last find took the last pound still completes the
  // chapter.
  if (state_.ItemsCollected() == static_cast<int>(kAchievementCount)) CompleteChapter();
  screen_.ClearMenuLine();
  // Wraps from the last place to the first: with 36 places, 36 % 36 + 1 = 1.
  state_.place_index = state_.place_index % kPlaceCount + 1;
  screen_.ShowStatus(state_);
  if (state_.Cash() < 1) OutOfMoney();
  screen_.PrintCentred(LondonScreen::kMenuRow, PlaceNumbered(state_.place_index).menu_entry);

  const auto key = WaitOnMenuLine(machine_, state_.menu_step_s);
  // No key in time: Play calls again and the next place comes up.
  if (!key) return;
  if (key->character == kEscape) {
    AskToExit();
  } else if (key->extended()) {
    lookups_.LookUp(key->scan);
  } else if (key->character == kSpace) {
    screen_.ShowStatus(state_);
    AfterVisit(visits_.VisitPlace(state_.place_index));
  }
}

// An ordinary visit waits for RETURN before the main screen covers it. A refused one leaves the
// screen alone, yet the menu still jumps to a new random place.
void London::AfterVisit(VisitEnd end) {
  switch (end) {
    case VisitEnd::kOrdinary:
      screen_.WaitForReturn(LondonScreen::kMenuRow);
      screen_.RestoreMainScreen();
      break;
    case VisitEnd::kPurchase:
      screen_.RestoreMainScreen();
      break;
    case VisitEnd::kRefused:
      break;
  }
  RandomStart();
}

void London::AskToExit() {
  if (routines_.ConfirmBox(kExitBoxRow, "Exit program, are you sure")) {
    run_.AbortExit();
  }
}

}  // namespace korindel::episode3
