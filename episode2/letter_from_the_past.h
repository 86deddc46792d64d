#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/answer_line.h"
#include "common/chapter_run.h"
#include "common/utility_routines.h"
#include "episode2/board_geometry.h"
#include "episode2/chapter_tunes.h"
#include "episode2/tile_board.h"
#include "machine/machine.h"
#include "machine/text_output.h"

namespace korindel::episode2 {

// What differs between the chapter's two puzzles on the one board.
struct PuzzlePhase {
  int number = 1;
  int marker_colour = 1;
  int help_price = 10;
  BoardColours board;
};
inline constexpr PuzzlePhase kShardPhase{
    .number = 1,
    .marker_colour = 1,
    .help_price = 10,
    .board = {.background = 0, .viewport_fill = 3, .viewport_border = 4}};
inline constexpr PuzzlePhase kMapPhase{
    .number = 2,
    .marker_colour = 2,
    .help_price = 20,
    .board = {.background = 1, .viewport_fill = 0, .viewport_border = 0}};

// The chapter's score from the moves of both puzzles together.
int MovesScore(int moves);

// One run of chapter two, "A Letter from the Past": the opening, the torn
// journal page and the broken map on the tile board, the accounts and the
// close. It owns everything the chapter keeps while it runs.
class LetterFromThePast {
 public:
  LetterFromThePast(common::ChapterRun& run, platform::Machine& machine,
                    common::UtilityRoutines& routines, platform::TextOutput& text,
                    const common::ChapterPlayer& player);

  // Plays the chapter to one of its ends; every end leaves through an exit
  // or returns after the save of results.
  void Play();

 private:
  // The opening, in text mode.
  void Opening();
  void ShowClueBanner(std::string_view banner);
  void ShowTitleWindow();
  void PrintWindowLines(int first_row, std::span<const std::string_view> lines);

  // The shard puzzle.
  void DrawJournalPage();
  void ShardClose();

  // The map puzzle.
  void MapIntroduction();
  void MapClose();

  // Both puzzles on the board.
  void SetUpBoardScreen(const PuzzlePhase& phase);
  void MarkAndShuffle();
  void PlayMoves();
  bool TakeMove();
  void Help();
  std::string SolvedAsRead() const;

  // The accounts and the close.
  void Accounts();

  // The screen and the music, as the chapter uses them.
  void PrintCentred(std::string_view text, int row);
  void PlayTune(Tune tune);
  void QueueTune(Tune tune);
  void ForegroundMusic();
  common::Answer Ask(int most, std::string_view allowed);
  common::Answer AskAt(int row, int column, int most, std::string_view allowed);
  void WaitForReturn();
  void BlankField(int row, int column, int width);
  [[noreturn]] void Abandon();

  common::ChapterRun& run_;
  platform::Machine& machine_;
  // Its screen store A keeps the previous program's text screen during the
  // opening, then the solved picture of the puzzle being played; store B
  // the player's board while help shows the solution.
  common::UtilityRoutines& routines_;
  platform::TextOutput& text_;
  common::ChapterPlayer player_;
  PuzzlePhase phase_ = kShardPhase;
  int marker_colour_ = kShardPhase.marker_colour;
  int moves_ = 0;
  int shard_helps_ = 0;
  int map_helps_ = 0;
  int total_cost_ = 0;
  int journal_variant_ = 1;
};

}  // namespace korindel::episode2
