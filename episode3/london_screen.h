#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/error_trap.h"
#include "common/utility_routines.h"
#include "episode3/london_state.h"
#include "episode3/visit_step.h"
#include "machine/machine.h"
#include "machine/text_output.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::episode3 {

// The chapter's text screen: the panel in the middle, its status line and
// menu line, the RETURN prompt, and the tunes heard while it is shown.
class LondonScreen {
 public:
  static constexpr int kMenuRow = 19;

  LondonScreen(platform::Machine& machine, platform::ScreenToolkit& toolkit,
               common::UtilityRoutines& routines, platform::TextOutput& text,
               const common::ErrorTrap& trap);

  // The colour of the chapter's texts: black on brown in the briefing,
  // black on light grey after it, and yellow on red instead of the grey
  // once the error trap's retry box has been shown.
  int PanelColour() const;
  void set_panel_colour(int colour) { panel_colour_ = colour; }
  void PrintAt(int row, int column, std::string_view text);
  // From column 40 - length / 2.
  void PrintCentred(int row, std::string_view text);
  // Blocks until Enter; every other key is ignored.
  void WaitForReturn(int row);
  void ShowCursorAt(int row, int column);
  void HideCursor();

  // Row 25, drawn before the briefing and kept all chapter.
  void DrawAbortLine();
  // The double box, the status labels, and the copy kept of it all.
  void DrawMainScreen();
  void RestoreMainScreen();
  // Rows 8 to 21, columns 12 to 69, blank.
  void ClearPanel();
  void ShowStatus(const LondonState& state);
  void ClearMenuLine();

  // A tune by its number, in whatever music mode is on.
  void PlayTune(int number);
  void ShowSteps(VisitText steps, std::string_view display_name);

 private:
  platform::Machine& machine_;
  platform::ScreenToolkit& toolkit_;
  common::UtilityRoutines& routines_;
  platform::TextOutput& text_;
  const common::ErrorTrap& trap_;
  std::vector<std::uint8_t> saved_screen_;
  int panel_colour_;
};

}  // namespace korindel::episode3
