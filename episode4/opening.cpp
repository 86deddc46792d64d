/*
 * Plays the chapter's opening from the title page to the search chart, with music between the
 * stages. Text pages and graphics take turns on the screen, so the pictures needed again go
 * through two buffers: A holds the bare text screen, B first the world map and later the chart.
 * Each stage relies on what the one before it left on the screen or in a buffer, and the air fare
 * is taken off once the chart stands.
 */
#include "episode4/chapter_texts.h"
#include "episode4/island_search.h"
#include "episode4/search_chart.h"
#include "episode4/world_map.h"

namespace korindel::episode4 {
namespace {

constexpr int kStatusColour = 78;  // yellow on red
constexpr int kWindowColour = 96;  // black on brown
constexpr int kFirstPageColumn = 26;
constexpr int kSecondPageColumn = 25;
constexpr int kFirstPageRow = 12;
constexpr int kTitleRow = 8;
constexpr int kTitleColumn = 27;
constexpr int kReturnPromptRow = 20;
constexpr int kReturnPromptColumn = 26;
constexpr int kReturnCursorColumn = 55;

}  // namespace

void IslandSearch::Opening() {
  machine_.random().Seed(SeedFromTime(machine_.Timer(), candidate_counter_));

  machine_.video().SetMode(platform::VideoMode::kText80);
  text_.ShowCursor(false);
  routines_.PrintAt(25, 1, std::string(80, ' '), kStatusColour);
  routines_.PrintAt(25, 3, texts::kPressEscToAbort, kStatusColour);
  // Kept before the title window opens, so restoring A for the second page brings back the status
  // line without the first page's window.
  Keep(common::ScreenStoreAction::kSaveToA);

  OpenTitleWindow();
  QueueTune(tunes::kTitle);
  machine_.Play(kShortPause);
  PlayTune(tunes::kVoyageTheme);
  PlayTune(tunes::kTitleEnd);
  ShowOpeningPage(texts::kFirstPage, kFirstPageColumn);
  ForegroundMusic();
  WaitForReturnAt(kReturnPromptRow, kReturnPromptColumn);

  QueueTune(tunes::kAfterFirstPage);
  routines_.CloseWindow();
  EnterChapterGraphics(machine_.graphics());
  DrawWorldMap(machine_.graphics());
  Keep(common::ScreenStoreAction::kSaveToB);
  FlyToNewYork();

  QueueTune(tunes::kAfterFirstFlight);
  machine_.video().SetMode(platform::VideoMode::kText80);
  text_.ShowCursor(false);
  Keep(common::ScreenStoreAction::kRestoreA);
  OpenTitleWindow();
  ShowOpeningPage(texts::kSecondPage, kSecondPageColumn);
  machine_.WaitUntilQuiet();
  WaitForReturnAt(kReturnPromptRow, kReturnPromptColumn);
  routines_.CloseWindow();

  EnterChapterGraphics(machine_.graphics());
  // Buffer B was kept before the first flight was drawn, so the map comes
  // back without its line.
  Keep(common::ScreenStoreAction::kRestoreB);
  QueueTune(tunes::kSecondFlight);
  FlyToKingston();

  machine_.Play(kQuarterPause);
  PlayTune(tunes::kArrival);
  routines_.Delay(0.75f);
  PlayTune(tunes::kVoyageTheme);
  PlayTune(tunes::kBeforeTheChart);
  DrawSearchChart(machine_.graphics(), text_);
  machine_.Describe(ChartAsRead());
  // From here B holds the chart; the world map it held has served its last use.
  Keep(common::ScreenStoreAction::kSaveToB);
  ForegroundMusic();

  // Less than 1 left means credit: a capital equal to the fare leaves 0 and sets the flag, one
  // unit more leaves 1 and does not.
  capital_ -= air_fare_;
  on_credit_ = capital_ < 1;
}

void IslandSearch::OpenTitleWindow() {
  routines_.OpenWindow(7, 22, 15, 38, kWindowColour, 1, 2, 1);
  for (std::size_t i = 0; i < texts::kTitleBox.size(); ++i) {
    routines_.PrintAt(kTitleRow + static_cast<int>(i), kTitleColumn, texts::kTitleBox[i],
                      kWindowColour);
  }
}

// The seven lines take rows 12 to 18, clear of the Return prompt on row 20.
void IslandSearch::ShowOpeningPage(const std::array<std::string_view, 7>& page, int column) {
  for (std::size_t i = 0; i < page.size(); ++i) {
    routines_.PrintAt(kFirstPageRow + static_cast<int>(i), column, page[i], kWindowColour);
  }
}

void IslandSearch::WaitForReturnAt(int row, int column) {
  routines_.PrintAt(row, column, texts::kPressReturn, kWindowColour);
  text_.Locate(row, kReturnCursorColumn, true);
  WaitForReturnKey();
  text_.ShowCursor(false);
}

void IslandSearch::FlyToNewYork() {
  constexpr float kStep_s = 0.05f;
  platform::Graphics& graphics = machine_.graphics();
  // Each line starts at London again and reaches two pixels further west, from x 143 to 83, one
  // short of New York: 31 steps, about 1.55 seconds of delay.
  for (int x = world_map::kLondon.x; x >= world_map::kNewYork.x + 1; x -= 2) {
    graphics.Line(world_map::kLondon, {x, world_map::kLondon.y}, 3);
    routines_.Delay(kStep_s);
  }
}

void IslandSearch::FlyToKingston() {
  constexpr float kStep_s = 0.2f;
  constexpr int kKingstonY = 85;
  platform::Graphics& graphics = machine_.graphics();
  // Runs from y 59 to 85, 27 steps of 0.2 seconds, straight down New York's column.
  for (int y = world_map::kNewYork.y; y <= kKingstonY; ++y) {
    graphics.Line(world_map::kNewYork, {world_map::kNewYork.x, y}, 3);
    routines_.Delay(kStep_s);
  }
}

}  // namespace korindel::episode4
