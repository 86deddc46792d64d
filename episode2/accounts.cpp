/*
 * Closes the second chapter by settling the player's capital and score, asking whether to carry
 * on, and saving the results. Capital and score are each worked out once, then both handed on and
 * put in the record, so the two places agree.
 */
#include "episode2/chapter_texts.h"
#include "episode2/letter_from_the_past.h"
#include "state/handoff_bytes.h"
#include "state/player_record.h"

namespace korindel::episode2 {
namespace {

constexpr int kChapter = 2;

}  // namespace

void LetterFromThePast::Accounts() {
  const int capital = player_.capital - total_cost_;
  run_.HandOnCapital(capital);
  const int score = MovesScore(moves_);
  routines_.WriteHandoffByte(state::handoff_byte::kChapterTwoScore, score);

  PrintCentred(texts::kCarryOn, 23);
  // Escape is dealt with before the text is looked at, so it is not taken for a no.
  const common::Answer answer = Ask(1, "YyNn");
  if (answer.escape) Abandon();
  PlayTune(tunes::kChapterTitle);
  // Either case of Y means carry on; another answer hands on false.
  run_.HandOnTo(answer.text == "Y" || answer.text == "y");

  machine_.graphics().FilledBox({0, 0}, {255, 192}, 0);
  run_.SaveResults(player_, [&](state::PlayerRecord& record) {
    record.set_capital(capital);
    record.set_chapters_done(kChapter);
    record.set_chapter_two_score(score);
    record.set_chapter_two_variant(journal_variant_);
  });
}

}  // namespace korindel::episode2
