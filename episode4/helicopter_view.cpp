/*
 * Runs the helicopter part of the search: a screen of four islands, the player's choice, the
 * close-up and the final declaration. Store A holds the latest picture without its prompts, so a
 * restore both wipes the text and gives the checks a clean drawing to read. Store B brings back
 * the chart when the player abandons. Costs go straight into stage_cost_ here; the money is tested
 * at the next AddAndTestMoney, such as the one in Search.
 */
#include <cctype>
#include <string>

#include "common/exits.h"
#include "episode4/chapter_texts.h"
#include "episode4/close_up.h"
#include "episode4/compass.h"
#include "episode4/helicopter_island.h"
#include "episode4/island_search.h"
#include "episode4/search_chart.h"
#include "machine/letter_case.h"

namespace korindel::episode4 {
namespace {

constexpr int kCarryOnCost = 20;
constexpr int kAbandonCost = 200;
constexpr int kTurnOrScaleCost = 10;
constexpr int kResumeCost = 20;
constexpr int kWrongIslandCost = 200;
// At level 1 the 60th island is the journal's, which is the fourth slot of the 15th screen; at
// level 2 it is the 120th.
constexpr int kJournalIslandEvery = 60;  // candidates, times the level
constexpr int kHelicopterScale = 4;
constexpr int kFirstCloseUpScale = 6;
constexpr int kSea = 0;
constexpr std::string_view kBlankLine = "                             ";  // 29 blanks

}  // namespace

IslandSearch::HelicopterEnd IslandSearch::HelicopterSearch() {
  NewHelicopterScreen();
  for (;;) {
    const char choice = AskChoice();
    if (choice == 'C') {
      stage_cost_ += kCarryOnCost;
      DrawHelicopterScreen();
      continue;
    }
    if (choice == 'A') {
      Abandon();
      return HelicopterEnd::kBackToChart;
    }
    // C and A are dealt with above, so only '1' to '4' get here and give slots 0 to 3.
    chosen_slot_ = static_cast<std::size_t>(choice - '1');
    scale_ = kFirstCloseUpScale;
    if (CloseUp() == CloseUpEnd::kResume) {
      NewHelicopterScreen();
      continue;
    }
    if (ChecksPass()) return HelicopterEnd::kFound;
    // A wrong declaration costs 400 in all: 200 in WrongIsland and 200 more in Abandon.
    WrongIsland();
    Abandon();
    return HelicopterEnd::kBackToChart;
  }
}

void IslandSearch::NewHelicopterScreen() {
  platform::Graphics& graphics = machine_.graphics();
  QueueTune(tunes::kHelicopter);
  // The viewport is cancelled first so that the box covers the whole screen and not just the
  // chart's window.
  graphics.CancelViewport();
  graphics.FilledBox({0, 0}, {320, 200}, 2);
  DrawHelicopterScreen();
}

void IslandSearch::DrawHelicopterScreen() {
  platform::Graphics& graphics = machine_.graphics();
  OpenChartViewport(graphics);
  scale_ = kHelicopterScale;
  rotation_ = 0;
  DrawCompass(graphics, rotation_);
  machine_.Play("mf");
  for (std::size_t slot = 0; slot < candidates_.size(); ++slot) GenerateCandidate(slot);
  machine_.Describe(texts::kIslandsAsSeen);
  // Saved before AskChoice prints its prompts, so store A holds the islands alone.
  Keep(common::ScreenStoreAction::kSaveToA);
}

void IslandSearch::GenerateCandidate(std::size_t slot) {
  machine_.random().Seed(SeedFromTime(machine_.Timer(), candidate_counter_));
  ++candidate_counter_;
  // The counter has already gone up, so it counts this island too; it runs on across screens and
  // abandoned flights.
  const bool built_to_pass = candidate_counter_ == kJournalIslandEvery * level_;
  candidates_[slot] =
      DrawHelicopterIsland(machine_.graphics(), machine_.random(), slot, built_to_pass);
  // The next journal's island comes as many islands later again.
  if (built_to_pass) candidate_counter_ = 0;
}

char IslandSearch::AskChoice() {
  PrintCentred(texts::kCarryOnOrAbandon, 2);
  PrintCentred(texts::kNumberForCloseUp, 3);
  for (;;) {
    PrintCentred(texts::kYourChoice, 24);
    PlayTune(tunes::kBeforeEntry);
    const common::Answer choice = Ask(1, "1234AaCc");
    if (choice.escape) run_.AbortExit();
    if (!choice.text.empty()) {
      // Folded to upper case, so HelicopterSearch need only compare with 'C' and 'A'.
      return platform::UpperCase(choice.text[0]);
    }
    machine_.Beep();
  }
}

void IslandSearch::Abandon() {
  Keep(common::ScreenStoreAction::kRestoreB);
  stage_cost_ += kAbandonCost;
  PlayTune(tunes::kSecondFlight);
  // The prompts for the next square are printed here, which is why Search leaves them out on its
  // first pass with kNext.
  PrintCentred(texts::kWhichAreaNext, 23);
  PrintCentred(texts::kSearchNext, 24);
}

IslandSearch::CloseUpEnd IslandSearch::CloseUp() {
  for (;;) {
    DrawCloseUp();
    PrintCentred(texts::kArrowKeys, 2);
    PrintCentred(texts::kPressRToResume, 3);
    PrintCentred(texts::kHitSpacebar, 24);
    // Keys that mean nothing are read past here; only a turn or a zoom breaks out to the outer
    // loop, which draws the island afresh.
    for (;;) {
      const platform::KeyPress key = machine_.ReadKey();
      int turn = 0;
      int zoom = 0;
      if (key.extended()) {
        if (key.scan == platform::scan::kLeft) turn = -1;
        if (key.scan == platform::scan::kRight) turn = 1;
        if (key.scan == platform::scan::kUp) zoom = -2;
        if (key.scan == platform::scan::kDown) zoom = 2;
      } else if (key.character == 'R' || key.character == 'r') {
        stage_cost_ += kResumeCost;
        return CloseUpEnd::kResume;
      } else if (key.character == ' ') {
        return CloseUpEnd::kDeclared;
      }
      if (turn != 0 || zoom != 0) {
        // Either value may step out of range here, to -1 or 10 for instance; DrawCloseUp corrects
        // it before use. The key press is charged even when the scale is already at its limit.
        rotation_ += turn;
        scale_ += zoom;
        stage_cost_ += kTurnOrScaleCost;
        Keep(common::ScreenStoreAction::kRestoreA);
        break;
      }
    }
  }
}

void IslandSearch::DrawCloseUp() {
  constexpr int kLargestScale = 8;
  constexpr int kSmallestScale = 2;
  platform::Graphics& graphics = machine_.graphics();
  const IslandCandidate& island = candidates_[chosen_slot_];

  // 29 blanks cover columns 6 to 34, exactly the width of the spacebar prompt.
  PrintCentred(kBlankLine, 2);
  PrintCentred(kBlankLine, 3);
  PrintCentred(kBlankLine, 24);
  graphics.FilledBox({10, 22}, {242, 175}, kSea);
  // Rotation wraps round, so -1 becomes 3 and 4 becomes 0, while scale stops at its ends. From 6
  // in steps of 2 it can be 2, 4, 6 or 8.
  if (rotation_ < 0) rotation_ = 3;
  if (rotation_ > 3) rotation_ = 0;
  if (scale_ < kSmallestScale) scale_ = kSmallestScale;
  if (scale_ > kLargestScale) scale_ = kLargestScale;

  DrawCloseUpIsland(graphics, island, chosen_slot_, rotation_, scale_);
  machine_.Describe(std::string(texts::kCloseUpIsland) + std::to_string(chosen_slot_ + 1) +
                    std::string(texts::kCloseUpNorth) +
                    std::string(texts::kNorthSide[static_cast<std::size_t>(rotation_)]) + ".");
  // Saved before CloseUp prints its prompts; ChecksPass restores this picture to test it.
  Keep(common::ScreenStoreAction::kSaveToA);
}

bool IslandSearch::ChecksPass() {
  const IslandCandidate& island = candidates_[chosen_slot_];
  // The prompts must be off the picture before CheckIsland is given the screen.
  Keep(common::ScreenStoreAction::kRestoreA);
  QueueTune(tunes::kIslandChecks);
  const IslandVerdicts verdicts = CheckIsland(machine_.graphics(), island, rotation_, scale_);
  PrintCentred(texts::kIslandSeems, 2);
  PrintCentred(verdicts.size.text, 3);
  PrintCentred(verdicts.features.text, 24);

  // Waiting for the queued tune to end keeps the verdicts on the screen while it plays.
  ForegroundMusic();
  if (verdicts.found()) {
    PlayTune(tunes::kIslandFound);
    return true;
  }
  return false;
}

void IslandSearch::WrongIsland() {
  PlayTune(tunes::kWrongIsland);
  // Takes the two verdicts away before the new lines go into the same rows.
  Keep(common::ScreenStoreAction::kRestoreA);
  PrintCentred(texts::kWrongIsland, 2);
  PrintCentred(texts::kWrongIslandCost, 3);
  stage_cost_ += kWrongIslandCost;
  PrintCentred(texts::kPressReturnToContinue, 24);
  WaitForReturnKey();
}

}  // namespace korindel::episode4
