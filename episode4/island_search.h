#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/answer_line.h"
#include "common/chapter_run.h"
#include "common/utility_routines.h"
#include "episode4/chapter_tunes.h"
#include "episode4/island_candidate.h"
#include "episode4/island_checks.h"
#include "machine/machine.h"
#include "machine/text_output.h"

namespace korindel::episode4 {

// The chapter's score from what the stage cost, in hundreds of pounds.
int StageScore(int stage_cost);

// One run of chapter four: the flight out, the search of the chart, the
// helicopter and its close-up, the checks against the journal and the
// close. It owns everything the chapter keeps while it runs.
class IslandSearch {
 public:
  IslandSearch(common::ChapterRun& run, platform::Machine& machine,
               common::UtilityRoutines& routines, platform::TextOutput& text,
               const common::ChapterPlayer& player);

  // Plays the chapter to one of its ends; every end leaves through an exit
  // or returns after the close.
  void Play();

  // A fresh seed from the time of day; candidates drawn within one tick of
  // the clock still get seeds of their own from the counter.
  static std::uint64_t SeedFromTime(float timer_s, int candidate_counter);

 private:
  enum class SearchForm { kFirst, kNext };
  enum class HelicopterEnd { kFound, kBackToChart };
  enum class CloseUpEnd { kResume, kDeclared };

  // The opening.
  void Opening();
  void ShowOpeningPage(const std::array<std::string_view, 7>& page, int column);
  void OpenTitleWindow();
  void WaitForReturnAt(int row, int column);
  void FlyToNewYork();
  void FlyToKingston();

  // The chart.
  void Search(SearchForm form);
  void AnswerWrongSquare();
  [[noreturn]] void OutOfMoney();
  void AddAndTestMoney(int cost);

  // The helicopter.
  HelicopterEnd HelicopterSearch();
  void NewHelicopterScreen();
  void DrawHelicopterScreen();
  void GenerateCandidate(std::size_t slot);
  char AskChoice();
  void Abandon();
  CloseUpEnd CloseUp();
  void DrawCloseUp();
  bool ChecksPass();
  void WrongIsland();

  // The close.
  void ChapterClose();

  // The screen and the music, as the chapter uses them.
  void PrintCentred(std::string_view text, int row);
  void PlayTune(Tune tune);
  void QueueTune(Tune tune);
  void ForegroundMusic();
  common::Answer Ask(int most, std::string_view allowed);
  void WaitForReturnKey();
  // Keeps the screen in a store or brings it back. Store B keeps the clean
  // chart while the search goes on; store A the opening's text screen,
  // then the latest helicopter or close-up picture.
  void Keep(common::ScreenStoreAction action);
  // Brings back the latest picture: buffer A once it has held one, else
  // the clean chart (until the first helicopter A holds the opening's text
  // screen, which drawn as pixels is only stripes).
  void BackToTheLatestPicture();
  static bool IsYes(const common::Answer& answer);

  common::ChapterRun& run_;
  platform::Machine& machine_;
  common::UtilityRoutines& routines_;
  platform::TextOutput& text_;
  common::ChapterPlayer player_;
  int capital_ = 0;
  int stage_cost_ = 0;
  int helicopter_price_ = 0;
  int air_fare_ = 0;
  int level_ = 1;
  // Nothing left once the fare is paid (a debt after London comes as
  // nothing): every search would run out at once, and so would every start
  // again, so the search goes on credit and the money never runs out.
  bool on_credit_ = false;
  bool picture_in_a_ = false;

  std::array<IslandCandidate, 4> candidates_{};
  int candidate_counter_ = 0;
  int scale_ = 4;
  int rotation_ = 0;
  std::size_t chosen_slot_ = 0;
};

}  // namespace korindel::episode4
