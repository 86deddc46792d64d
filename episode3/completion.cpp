#include <string>

#include "common/exits.h"
#include "episode3/london.h"
#include "episode3/london_tunes.h"
#include "episode3/money_text.h"
#include "machine/keyboard.h"
#include "state/handoff_bytes.h"

namespace korindel::episode3 {
namespace {

using platform::character::kEscape;

// Bit 5 cleared: y reads as Y.
bool IsYes(int character) {
  return (character & ~0x20) == 'Y';
}

}  // namespace

// Everything found: the score from the half days used, the capital left
// (the living costs are not taken off it), the carry-on question and the
// save into the player's record.
void London::CompleteChapter() {
  const int capital_left = state_.CapitalLeft();
  screen_.ClearPanel();
  screen_.PrintCentred(10, "CONGRATULATIONS!");
  screen_.PrintCentred(12, "You have collected all the information you");
  screen_.PrintCentred(13, "need to begin the search for the treasure.");
  screen_.PrintCentred(15, "It took you" + DaysAsPrinted(state_.days) + " days to gather it, so");
  screen_.PrintCentred(
      16, "you have \x9c" + std::to_string(capital_left) + " left for the remaining stages.");
  screen_.PlayTune(tune::kOpening);
  screen_.PlayTune(tune::kOpeningEnd);

  const int score = LondonScore(state_.days);
  routines_.WriteHandoffByte(state::handoff_byte::kChapterThreeScore, score);
  run_.HandOnCapital(capital_left);

  screen_.PrintCentred(18, "Your next task is to decide where to");
  screen_.PrintCentred(19, "look for the Island.");
  screen_.PrintAt(21, 27, "Do you want to carry on? >  ");
  screen_.ShowCursorAt(21, 54);
  const int key = machine_.ReadKey().character;
  if (key == kEscape) run_.AbortExit();
  screen_.HideCursor();
  run_.HandOnTo(IsYes(key));
  screen_.ClearPanel();

  run_.SaveResults(player_, [&](state::PlayerRecord& record) {
    record.set_chapters_done(3);
    record.set_capital(capital_left);
    record.set_chapter_three_score(score);
    record.set_amount_one(state_.helicopter_rate / 100);
    record.set_amount_two(state_.ticket_price / 100);
  });
  throw common::PlainExit{};
}

// The cash is gone: the player may start the chapter again with the same
// money (the driver runs it again, byte 16 still naming it) or stop.
void London::OutOfMoney() {
  screen_.ClearPanel();
  screen_.PrintCentred(12, "You have spent \x9c" + std::to_string(state_.expenses) + " on your");
  screen_.PrintCentred(13, "investigations, this has used up all of");
  screen_.PrintCentred(14, "your Working Capital!");
  screen_.PrintCentred(
      16, "When you started this stage you had \x9c" + std::to_string(state_.starting_capital));
  screen_.PrintCentred(17, "to spend.");
  screen_.PrintCentred(19, "Do you want to start the chapter again,");
  screen_.PrintAt(20, 24, "with the same money as before? > ");
  screen_.ShowCursorAt(20, 57);
  const int key = machine_.ReadKey().character;
  if (!IsYes(key)) run_.AbortExit();
  screen_.HideCursor();
  throw common::PlainExit{};
}

}  // namespace korindel::episode3
