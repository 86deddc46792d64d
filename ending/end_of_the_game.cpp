#include "ending/end_of_the_game.h"

#include <string>

#include "common/chapter_run.h"
#include "common/exits.h"
#include "ending/final_score.h"
#include "launcher/age_and_level.h"
#include "machine/keyboard.h"
#include "state/handoff_bytes.h"

namespace korindel::ending {
namespace {

namespace byte = state::handoff_byte;

constexpr int kWindowColour = 96;  // black on brown, as the chapters' title windows
constexpr int kStatusColour = 78;  // yellow on red
constexpr int kEnter = 13;
using platform::character::kEscape;
// The record's two amounts, once the game is finished.
constexpr int kGoldFound = 0;
constexpr int kMysterySolved = 1;

ChapterResults ResultsIn(const state::PlayerRecord& record) {
  return {record.chapter_one_result(), record.chapter_two_score(), record.chapter_three_score(),
          record.chapter_four_score()};
}

// The Champion's scores travel only in the block: chapter one gives 100 to
// all who leave the cottage.
ChapterResults ResultsInBlock(common::UtilityRoutines& routines) {
  return {100, routines.ReadHandoffByte(byte::kChapterTwoScore),
          routines.ReadHandoffByte(byte::kChapterThreeScore),
          routines.ReadHandoffByte(byte::kChapterFourScore)};
}

void Centred(common::UtilityRoutines& routines, int row, const std::string& text) {
  routines.PrintAt(row, 40 - static_cast<int>(text.size()) / 2, text, kWindowColour);
}

void ShowTheEnd(platform::Machine& machine, common::UtilityRoutines& routines,
                platform::TextOutput& text, int final_score) {
  machine.video().SetMode(platform::VideoMode::kText80);
  text.ShowCursor(false);
  routines.PrintAt(25, 1, std::string(80, ' '), kStatusColour);
  routines.PrintAt(25, 3, "Press <ESC> to Abort", kStatusColour);
  routines.OpenWindow(7, 17, 15, 48, kWindowColour, 1, 2, 1);
  const std::string rule(25, '\xC4');  // the box's single line, code page 437
  Centred(routines, 8, "\xDA" + rule + "\xBF");
  Centred(routines, 9, "\xB3      T H E   E N D      \xB3");
  Centred(routines, 10, "\xC0" + rule + "\xD9");
  Centred(routines, 12, "You have found the island where");
  Centred(routines, 13, "the Sea Witch sank, and solved");
  Centred(routines, 14, "the mystery of the Korindel.");
  Centred(routines, 16, "Your final score is" + launcher::HundredthsAsPrinted(final_score) + "%");
  Centred(routines, 18, "The ship's gold lies beyond this disk.");
}

// Enter goes on to the sign-in; ESC stops the game, with nothing kept.
void WaitForReturn(common::ChapterRun& run, common::UtilityRoutines& routines,
                   platform::TextOutput& text) {
  routines.PrintAt(20, 26, "Press <RETURN> to continue > ", kWindowColour);
  text.Locate(20, 55, true);
  for (;;) {
    const int key = routines.WaitKey();
    if (key == kEnter) break;
    if (key == kEscape) run.AbortExit();
  }
  text.ShowCursor(false);
}

}  // namespace

void EndOfTheGame::Run(common::ProgramContext& context) {
  common::ProgramServices services(context);
  common::ChapterRun run(services, kSettings);
  common::UtilityRoutines& routines = services.routines();
  run.Run([&] {
    const common::ChapterPlayer player = run.StartUp();
    ShowTheEnd(context.machine, routines, services.text(),
               FinalScore(player.champion ? ResultsInBlock(routines) : ResultsIn(player.record)));
    WaitForReturn(run, routines, services.text());
    // As a chapter's end: byte 16 first, then the record.
    run.HandOnTo(true);
    run.SaveResults(player, [](state::PlayerRecord& record) {
      record.set_chapters_done(5);
      record.set_final_score(FinalScore(ResultsIn(record)));
      record.set_amount_one(kGoldFound);
      record.set_amount_two(kMysterySolved);
    });
    routines.CloseWindow();
  });
}

}  // namespace korindel::ending
