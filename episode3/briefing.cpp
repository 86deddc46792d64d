#include "episode3/briefing_pages.h"
#include "episode3/london.h"
#include "episode3/london_tunes.h"

namespace korindel::episode3 {
namespace {

constexpr int kBriefingColour = 96;  // black on brown
constexpr int kPanelColour = 112;    // black on light grey
constexpr int kBriefingBackground = 6;
constexpr int kTitleColumn = 25;
constexpr int kPageColumn = 20;
constexpr int kReturnRow = 21;

}  // namespace

// Two pages in a window: what must be found in London, and how time and
// money work. The opening tune plays on while the first lines appear.
void London::Briefing() {
  screen_.set_panel_colour(kBriefingColour);
  routines_.OpenWindow(7, 16, 16, 50, kBriefingColour, 1, 2, 1);
  for (std::size_t i = 0; i < kBriefingTitle.size(); ++i) {
    screen_.PrintAt(8 + static_cast<int>(i), kTitleColumn, kBriefingTitle[i]);
  }
  machine_.Play("mb");
  screen_.PlayTune(tune::kOpening);
  ShowBriefingPage(kBriefingPageOne);
  machine_.WaitUntilQuiet();
  machine_.Play("mf");
  screen_.PlayTune(tune::kOpeningEnd);
  screen_.WaitForReturn(kReturnRow);

  machine_.Play("mb");
  screen_.PlayTune(tune::kOpening);
  routines_.ScrollRegion(8, 19, 21, 61, 0, kBriefingBackground);
  ShowBriefingPage(kBriefingPageTwo);
  machine_.WaitUntilQuiet();
  machine_.Play("mf");
  screen_.PlayTune(tune::kSecondPageEnd);
  screen_.WaitForReturn(kReturnRow);
  routines_.CloseWindow();
  screen_.set_panel_colour(kPanelColour);
}

void London::ShowBriefingPage(std::span<const BriefingLine> lines) {
  for (const BriefingLine& line : lines) screen_.PrintAt(line.row, kPageColumn, line.text);
}

}  // namespace korindel::episode3
