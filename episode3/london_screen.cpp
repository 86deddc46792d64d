/*
 * Prints the chapter's texts and keeps a copy of the main screen to return to after visits. Panel
 * texts go through PrintAt, which asks PanelColour at each print, so a colour change affects later
 * texts but not those already shown. DrawMainScreen must come before RestoreMainScreen, because it
 * takes the copy; until then the buffer holds only spaces.
 */
#include "episode3/london_screen.h"

#include <string>

#include "common/tune.h"
#include "episode3/london_tunes.h"
#include "episode3/money_text.h"

namespace korindel::episode3 {
namespace {

constexpr int kPanelColour = 0x70;      // black on light grey
constexpr int kRetriedColour = 0x4E;    // the retry box's yellow on red
constexpr int kAbortLineColour = 0x4E;  // yellow on red
constexpr int kEnter = 13;
constexpr int kSaveScreen = 1;
constexpr int kRestoreScreen = 2;
constexpr int kPanelBackground = 7;  // light grey, for the clear-area routine

}  // namespace

LondonScreen::LondonScreen(platform::Machine& machine, platform::ScreenToolkit& toolkit,
                           common::UtilityRoutines& routines, platform::TextOutput& text,
                           const common::ErrorTrap& trap)
    : machine_(machine),
      toolkit_(toolkit),
      routines_(routines),
      text_(text),
      trap_(trap),
      saved_screen_(common::UtilityRoutines::kScreenStoreBytes, ' '),
      panel_colour_(kPanelColour) {}

int LondonScreen::PanelColour() const {
  // Only the panel's own colour gives way to the retry box's.
  return panel_colour_ == kPanelColour && trap_.retry_box_shown() ? kRetriedColour : panel_colour_;
}

void LondonScreen::PrintAt(int row, int column, std::string_view text) {
  routines_.PrintAt(row, column, text, PanelColour());
}

void LondonScreen::PrintCentred(int row, std::string_view text) {
  // A text of 16 characters starts at column 32. One of 80 or more would start at column 0 or
  // below.
  PrintAt(row, 40 - static_cast<int>(text.size()) / 2, text);
}

void LondonScreen::ShowCursorAt(int row, int column) {
  text_.Locate(row, column, true);
}

void LondonScreen::HideCursor() {
  text_.ShowCursor(false);
}

void LondonScreen::WaitForReturn(int row) {
  PrintAt(row, 25, " Press <RETURN> to continue >  ");
  ShowCursorAt(row, 55);
  while (machine_.ReadKey().character != kEnter) {
  }
  HideCursor();
  // The prompt fills columns 25 to 55, but its first character is a space, so 30 blanks from
  // column 26 remove it.
  PrintAt(row, 26, std::string(30, ' '));
}

void LondonScreen::DrawAbortLine() {
  // 58 spaces and 22 characters fill all 80 columns. The colour is passed directly, so panel
  // colour changes don't reach this line.
  routines_.PrintAt(25, 1, std::string(58, ' ') + "  Press <ESC> to Abort", kAbortLineColour);
}

void LondonScreen::DrawMainScreen() {
  routines_.DoubleBox(7, 11, 16, 60, PanelColour());
  PrintAt(21, 13, "Information Collected :");
  PrintAt(21, 45, "Cash Remaining : \x9c");
  // The copy is taken before any figures are printed, so a restored screen needs ShowStatus to
  // fill them in again.
  toolkit_.ScreenCopy(kSaveScreen, saved_screen_);
}

void LondonScreen::RestoreMainScreen() {
  toolkit_.ScreenCopy(kRestoreScreen, saved_screen_);
}

void LondonScreen::ClearPanel() {
  routines_.ScrollRegion(8, 12, 21, 69, 0, kPanelBackground);
}

void LondonScreen::ShowStatus(const LondonState& state) {
  PrintAt(21, 36, " " + std::to_string(state.ItemsCollected()));
  PrintAt(21, 62, CashOnStatusLine(state.Cash()));
}

void LondonScreen::ClearMenuLine() {
  PrintAt(kMenuRow, 12, std::string(58, ' '));
}

void LondonScreen::PlayTune(int number) {
  // Tune numbers start at 1; 0 would wrap to a huge index.
  common::PlayTune(machine_, kLondonTunes[static_cast<std::size_t>(number - 1)]);
}

void LondonScreen::ShowSteps(VisitText steps, std::string_view display_name) {
  for (const VisitStep& step : steps) {
    // Row 0 marks a tune instead of a text, so tunes play at their place among the lines.
    if (step.row == 0) {
      PlayTune(step.tune);
    } else if (step.with_name) {
      PrintCentred(step.row, std::string(step.text) + std::string(display_name) +
                                 std::string(step.after_name));
    } else {
      PrintCentred(step.row, step.text);
    }
  }
}

}  // namespace korindel::episode3
