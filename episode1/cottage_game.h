#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/answer_line.h"
#include "common/chapter_run.h"
#include "common/utility_routines.h"
#include "episode1/cottage_screen.h"
#include "episode1/cottage_state.h"
#include "episode1/cottage_tunes.h"
#include "episode1/diary_text.h"
#include "episode1/footprints.h"
#include "machine/keyboard.h"
#include "machine/text_output.h"

namespace korindel::episode1 {

// How the footprints got out of the cottage.
enum class WayOut { kFrontDoor, kWindow, kFall };

// Chapter one after its start-up: the opening, the burning cottage with its
// search, its fire and its dangers, and the uncle's diary. It ends only
// through the exits (the plain exit or the abort exit).
class CottageGame {
 public:
  CottageGame(common::ChapterRun& run, platform::Machine& machine,
              common::UtilityRoutines& routines, platform::TextOutput& text,
              const common::ChapterPlayer& player, CalendarDate today);

  // The whole chapter, from the opening to an exit.
  void Play();

  // The story screens.
  void Opening();
  void UncleScene();
  void ReadDiary();

  // The cottage: drawn once, entered at the front door, explored pass by
  // pass until the footprints get out.
  void PrepareCottage();
  void EnterCottage();
  WayOut Explore();
  // One pass of the exploration loop with the key polled (or none); gives
  // the way out when this pass left the cottage.
  std::optional<WayOut> ExplorationPass(std::optional<platform::KeyPress> key);

  // The search.
  void PlaceItems();
  void ChooseHint();
  void Examine();
  void Open();
  void Take();

  // Dangers and endings.
  void UseExtinguisher();
  void ExtinguisherExhausted();
  [[noreturn]] void Burnt();
  [[noreturn]] void DynamiteExplodes();
  void AbortGame();
  // Returns when the player goes back in.
  void LeaveCottage(WayOut way_out);

  // The figure and the floor images.
  void HideFigure();
  void ShowFigure(Footprint footprint);
  void SaveFloor();
  void RestoreFloor();

  CottageState& state() { return state_; }
  const CottageState& state() const { return state_; }
  CottageScreen& screen() { return screen_; }

 private:
  // Exploration.
  void DrawDownstairsPlan();
  void DrawUpstairsPlan();
  bool FireStep();  // true when the extinguisher put out a contact
  void UncleTrigger();
  bool TakeStairs();
  std::optional<WayOut> Move(Facing facing);
  bool AnyProbeBlack(Facing facing) const;
  void DetectRoom();

  // Searching.
  int RandomPlace();
  void FlashPlace(int place_number);
  bool ExamineRefused(int place_number) const;
  bool ItemSearch();  // false when the doors are to be tried at once
  void WardrobeNote();
  void OpenDoorsAndCabinet();
  void OpenDoor(std::span<const DrawnPath> drawing, bool& opened);
  void ShowFound(std::string_view object, int place_number);
  void SayNothingHere();
  void MovePlaceOfDoor();
  std::string_view PlaceName(int place_number) const;

  // Endings.
  [[noreturn]] void RetryQuestion();
  void ListSalvage();
  void GoBackIn();
  bool FailureMenu();  // true to go back in

  // Story.
  void PressEnter();
  void ShowDiaryPage(std::span<const std::string_view> page);

  // Sound and music.
  void PlayTune(const Tune& tune);
  void PlayTuneInBackground(const Tune& tune);
  void TuneWait();
  void SoundScale(int step_hz, int notes);
  void Pause(float seconds);

  // Answers on the graphics screen, after a prompt.
  common::Answer Ask(int row, std::string_view prompt, int most, std::string_view allowed);
  common::Answer AnswerAt(int row, int column, int most, std::string_view allowed);

  int RandomWhole(int low, int high);

  common::ChapterRun& run_;
  common::ChapterPlayer player_;
  CalendarDate today_;
  platform::Machine& machine_;
  common::UtilityRoutines& routines_;
  platform::TextOutput& text_;
  CottageState state_;
  CottageScreen screen_;
  FootprintImages footprints_;
};

}  // namespace korindel::episode1
