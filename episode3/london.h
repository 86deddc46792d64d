#pragma once

#include <span>

#include "common/chapter_run.h"
#include "episode3/briefing_pages.h"
#include "episode3/london_screen.h"
#include "episode3/london_state.h"
#include "episode3/lookup_windows.h"
#include "episode3/place_visits.h"

namespace korindel::episode3 {

// One run of chapter three: the briefing, the menu of London's places
// that moves on by itself, the visits and lookups it leads to, and the
// two ways it ends, with everything found or with the money gone.
class London {
 public:
  London(common::ChapterRun& run, platform::Machine& machine, platform::ScreenToolkit& toolkit,
         common::UtilityRoutines& routines, platform::TextOutput& text,
         state::HandoffBlock& handoff, const common::ChapterPlayer& player);

  // Returns only through the chapter's exits.
  void Play();

 private:
  void Briefing();
  void ShowBriefingPage(std::span<const BriefingLine> lines);
  // One place on the menu line, and what the player does about it.
  void MenuStep();
  void RandomStart();
  void AfterVisit(VisitEnd end);
  void AskToExit();
  [[noreturn]] void CompleteChapter();
  [[noreturn]] void OutOfMoney();

  common::ChapterRun& run_;
  platform::Machine& machine_;
  common::UtilityRoutines& routines_;
  common::ChapterPlayer player_;
  LondonState state_;
  LondonScreen screen_;
  PlaceVisits visits_;
  LookupWindows lookups_;
};

}  // namespace korindel::episode3
