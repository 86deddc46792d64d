#include "episode2/letter_from_the_past.h"

#include "common/exits.h"
#include "episode2/map_picture.h"
#include "episode2/screen_buffers.h"

namespace korindel::episode2 {

int MovesScore(int moves) {
  return common::ChapterScore(moves);
}

LetterFromThePast::LetterFromThePast(common::ChapterRun& run, const common::ChapterPlayer& player)
    : run_(run), player_(player) {}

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
  DrawMapPicture(run_.services().machine().graphics());
  run_.services().routines().ScreenStore(static_cast<int>(ScreenBuffer::kKeepInA));
  marker_colour_ = kMapPhase.marker_colour;
  MarkAndShuffle();
  phase_ = kMapPhase;
  PlayMoves();
  MapClose();

  Accounts();
}

void LetterFromThePast::PrintCentred(std::string_view text, int row) {
  platform::TextOutput& out = run_.services().text();
  out.Locate(row, 21 - static_cast<int>(text.size()) / 2);
  out.Print(text);
}

void LetterFromThePast::PlayTune(Tune tune) {
  common::PlayTune(run_.services().machine(), tune);
}

void LetterFromThePast::QueueTune(Tune tune) {
  common::QueueTune(run_.services().machine(), tune);
}

void LetterFromThePast::ForegroundMusic() {
  run_.services().machine().Play("mf");
}

common::Answer LetterFromThePast::Ask(int most, std::string_view allowed) {
  return common::ReadAnswer(run_.services().machine(), run_.services().text(), most, allowed);
}

common::Answer LetterFromThePast::AskAt(int row, int column, int most, std::string_view allowed) {
  run_.services().text().Locate(row, column);
  return Ask(most, allowed);
}

void LetterFromThePast::WaitForReturn() {
  if (Ask(0, "").escape) Abandon();
}

void LetterFromThePast::BlankField(int row, int column, int width) {
  platform::TextOutput& out = run_.services().text();
  out.Locate(row, column);
  out.Print(std::string(static_cast<std::size_t>(width), ' '));
}

void LetterFromThePast::Abandon() {
  common::AbortExit(run_.services().handoff());
}

}  // namespace korindel::episode2
