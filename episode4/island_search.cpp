/*
 * Ties the chapter's stages together and gives them their shared helpers for text, music, keys and
 * stored screens. Play goes from the opening to the chart, then back and forth between chart and
 * helicopter until an island passes the checks, and ends with the close. Costs, candidates and the
 * island counter are members, so they carry over from one flight to the next.
 */
#include "episode4/island_search.h"

#include "common/exits.h"
#include "machine/random.h"

namespace korindel::episode4 {

IslandSearch::IslandSearch(common::ChapterRun& run, platform::Machine& machine,
                           common::UtilityRoutines& routines, platform::TextOutput& text,
                           const common::ChapterPlayer& player)
    : run_(run),
      machine_(machine),
      routines_(routines),
      text_(text),
      player_(player),
      capital_(player.capital),
      helicopter_price_(player.amount_one),
      air_fare_(player.amount_two),
      level_(player.level) {}

void IslandSearch::Play() {
  Opening();
  SearchForm form = SearchForm::kFirst;
  for (;;) {
    Search(form);
    if (HelicopterSearch() == HelicopterEnd::kFound) break;
    form = SearchForm::kNext;
  }
  ChapterClose();
}

std::uint64_t IslandSearch::SeedFromTime(float timer_s, int candidate_counter) {
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;
  // The multiplier is odd, so its 64-bit products differ for different counters, and at one and
  // the same time no two counters share a seed.
  return platform::BitsOf(timer_s) ^ (static_cast<std::uint64_t>(candidate_counter) * kSpread);
}

void IslandSearch::PrintCentred(std::string_view text, int row) {
  // A text of 24 characters starts in column 8. It must stay under 40 characters, or the column
  // falls to 0 or below.
  text_.Locate(row, 20 - static_cast<int>(text.size()) / 2);
  text_.Print(text);
}

void IslandSearch::PlayTune(Tune tune) {
  common::PlayTune(machine_, tune);
}

void IslandSearch::QueueTune(Tune tune) {
  common::QueueTune(machine_, tune);
}

void IslandSearch::ForegroundMusic() {
  machine_.WaitUntilQuiet();
  machine_.Play("mf");
}

common::Answer IslandSearch::Ask(int most, std::string_view allowed) {
  return common::ReadAnswer(machine_, text_, most, allowed);
}

void IslandSearch::WaitForReturnKey() {
  constexpr int kReturn = 13;
  while (routines_.WaitKey() != kReturn) {
  }
}

void IslandSearch::Keep(common::ScreenStoreAction action) {
  if (action == common::ScreenStoreAction::kSaveToA) {
    // Set from the screen mode at the moment of saving: a text screen kept in A leaves it false,
    // and BackToTheLatestPicture then takes store B.
    picture_in_a_ = machine_.video().graphics();
  }
  routines_.ScreenStore(action);
}

void IslandSearch::BackToTheLatestPicture() {
  Keep(picture_in_a_ ? common::ScreenStoreAction::kRestoreA : common::ScreenStoreAction::kRestoreB);
}

bool IslandSearch::IsYes(const common::Answer& answer) {
  // An empty answer counts as no.
  return answer.text == "Y" || answer.text == "y";
}

}  // namespace korindel::episode4
