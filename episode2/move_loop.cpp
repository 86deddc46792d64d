/*
 * Runs the playing part of a board puzzle: sets up the screen, marks and shuffles the tiles, then
 * takes swaps until the marker pixels are home again. The screen itself holds the tile order, so a
 * swap moves pixels and the solved test reads them. Help and the final picture come from screen
 * buffer A, which must hold the solved picture before PlayMoves starts.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "episode2/chapter_texts.h"
#include "episode2/letter_from_the_past.h"
#include "machine/letter_case.h"

namespace korindel::episode2 {
namespace {

constexpr std::string_view kReferenceKeys = "ABCDEFGHabcdefgh123456";
constexpr int kReferenceLength = 2;
constexpr int kHelpRow = 2;
constexpr int kPromptRow = 23;
constexpr int kPromptColumn = 10;
constexpr int kFromColumn = 18;
constexpr int kToColumn = 24;
constexpr int kHelpFlashes = 10;

}  // namespace

void LetterFromThePast::SetUpBoardScreen(const PuzzlePhase& phase) {
  platform::Graphics& graphics = machine_.graphics();
  EnterBoardMode(graphics, phase.board);
  // The tune fills the music queue: the empty screen waits while it does.
  QueueTune(tunes::kBoardSetUp);
  DrawBoardScreen(graphics, phase.board);
  // The board's letters and numbers are drawn, not printed: said here.
  const std::string_view holds =
      phase.number == kShardPhase.number ? texts::kTornPageOnTheBoard : texts::kMapOnTheBoard;
  machine_.Describe(std::string(holds) + ": columns A to " +
                    std::string(1, 'A' + kBoardColumns - 1) + ", rows 1 to " +
                    std::to_string(kBoardRows) + ".");
}

// The markers go in while each tile is still at home, so the shuffle carries them off with the
// tiles. In the other order MarkersAtHome would be true for a shuffled board.
void LetterFromThePast::MarkAndShuffle() {
  PlantMarkers(machine_.graphics(), marker_colour_);
  ShuffleTiles(machine_.graphics(), machine_.random(), player_.level);
}

void LetterFromThePast::PlayMoves() {
  ForegroundMusic();
  PrintCentred(texts::kPressHForHelp, kHelpRow);
  PlayTune(tunes::kMovesStart);
  while (!TakeMove()) {
  }
  PlayTune(tunes::kPuzzleSolved);
  machine_.Describe(SolvedAsRead());
  routines_.ScreenStore(common::ScreenStoreAction::kRestoreA);
}

// One From and To pair: true when the swap it asked for solved the board.
bool LetterFromThePast::TakeMove() {
  text_.Locate(kPromptRow, kPromptColumn);
  text_.Print(texts::kFromToPrompt);

  const common::Answer from_entry =
      AskAt(kPromptRow, kFromColumn, kReferenceLength, kReferenceKeys);
  if (from_entry.escape) Abandon();
  const std::string from_text = platform::UpperCase(from_entry.text);
  // Only a lone H asks for help; an entry such as H3 goes on to ReadGridReference.
  if (from_text == "H") {
    Help();
    return false;
  }
  const std::optional<Tile> from = ReadGridReference(from_text);
  if (!from) {
    machine_.Beep();
    return false;
  }

  // A bad To entry or a call for help asks for To again with the same From, while a bad From gives
  // up the pair and PlayMoves starts a new one.
  for (;;) {
    const common::Answer to_entry = AskAt(kPromptRow, kToColumn, kReferenceLength, kReferenceKeys);
    if (to_entry.escape) Abandon();
    const std::string to_text = platform::UpperCase(to_entry.text);
    // Counted before the entry is looked at, so H or a bad reference typed here adds one too;
    // nothing typed in the From field does.
    ++moves_;
    if (to_text == "H") {
      Help();
      continue;
    }
    const std::optional<Tile> to = ReadGridReference(to_text);
    if (!to) {
      machine_.Beep();
      BlankField(kPromptRow, kToColumn, kReferenceLength);
      continue;
    }
    SwapTiles(machine_.graphics(), *from, *to);
    return MarkersAtHome(machine_.graphics(), marker_colour_);
  }
}

// The solved page or map as a reader tells it: the journal's lines, or the
// map put together.
std::string LetterFromThePast::SolvedAsRead() const {
  if (phase_.number != kShardPhase.number) return std::string(texts::kMapSolvedAsRead);
  std::string words = std::string(texts::kJournalTitle) + ". " + std::string(texts::kJournalDate);
  // journal_variant_ counts from 1, so variant 2 reads entry 1. DrawJournalPage must have set it.
  for (const std::string_view line :
       texts::kJournalVariants[static_cast<std::size_t>(journal_variant_ - 1)]) {
    words += ". " + std::string(line);
  }
  return words + ". " + std::string(texts::kJournalEnd) + ".";
}

// Shows the solution for a moment, at the phase's price.
void LetterFromThePast::Help() {
  // The player's board has to be in B before A is drawn over it, or the order of the tiles would
  // be lost.
  routines_.ScreenStore(common::ScreenStoreAction::kSaveToB);
  routines_.ScreenStore(common::ScreenStoreAction::kRestoreA);
  QueueTune(tunes::kHelp);
  total_cost_ += phase_.help_price;
  ++(phase_.number == kShardPhase.number ? shard_helps_ : map_helps_);
  for (int flash = 0; flash < kHelpFlashes; ++flash) {
    machine_.graphics().SetBackground(static_cast<int>(machine_.random().Next() * 6) + 8);
  }
  machine_.graphics().SetBackground(0);
  machine_.Describe(SolvedAsRead());
  // The higher the level, the shorter the look: level 3 leaves 0.7, level 10 nothing.
  routines_.Delay(1.0f - static_cast<float>(player_.level) / 10.0f);
  routines_.ScreenStore(common::ScreenStoreAction::kRestoreB);
  ForegroundMusic();
}

}  // namespace korindel::episode2
