#include "episode4/island_search.h"

#include "common/exits.h"
#include "platform/random.h"

namespace korindel::episode4 {

IslandSearch::IslandSearch(common::ChapterRun& run, const common::ChapterPlayer& player)
    : run_(run),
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
  return platform::BitsOf(timer_s) ^ (static_cast<std::uint64_t>(candidate_counter) * kSpread);
}

void IslandSearch::PrintCentred(std::string_view text, int row) {
  platform::TextOutput& out = run_.services().text();
  out.Locate(row, 20 - static_cast<int>(text.size()) / 2);
  out.Print(text);
}

void IslandSearch::PlayTune(Tune tune) {
  common::PlayTune(run_.services().machine(), tune);
}

void IslandSearch::QueueTune(Tune tune) {
  common::QueueTune(run_.services().machine(), tune);
}

void IslandSearch::ForegroundMusic() {
  platform::Machine& machine = run_.services().machine();
  machine.WaitUntilQuiet();
  machine.Play("mf");
}

common::Answer IslandSearch::Ask(int most, std::string_view allowed) {
  return common::ReadAnswer(run_.services().machine(), run_.services().text(), most, allowed);
}

void IslandSearch::WaitForReturnKey() {
  constexpr int kReturn = 13;
  while (run_.services().routines().WaitKey() != kReturn) {
  }
}

void IslandSearch::Keep(ScreenBuffer action) {
  if (action == ScreenBuffer::kKeepInA) {
    picture_in_a_ = run_.services().machine().video().graphics();
  }
  run_.services().routines().ScreenStore(static_cast<int>(action));
}

void IslandSearch::BackToTheLatestPicture() {
  Keep(picture_in_a_ ? ScreenBuffer::kBackFromA : ScreenBuffer::kBackFromB);
}

bool IslandSearch::IsYes(const common::Answer& answer) {
  return answer.text == "Y" || answer.text == "y";
}

}  // namespace korindel::episode4
