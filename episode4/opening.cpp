#include "episode4/chapter_texts.h"
#include "episode4/island_search.h"
#include "episode4/screen_buffers.h"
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
  common::UtilityRoutines& routines = run_.services().routines();
  platform::Machine& machine = run_.services().machine();
  machine.random().Seed(SeedFromTime(machine.Timer(), candidate_counter_));

  machine.video().SetMode(platform::VideoMode::kText80);
  run_.services().text().ShowCursor(false);
  routines.PrintAt(25, 1, std::string(80, ' '), kStatusColour);
  routines.PrintAt(25, 3, texts::kPressEscToAbort, kStatusColour);
  Keep(ScreenBuffer::kKeepInA);

  OpenTitleWindow();
  QueueTune(tunes::kTitle);
  machine.Play(kShortPause);
  PlayTune(tunes::kVoyageTheme);
  PlayTune(tunes::kTitleEnd);
  ShowOpeningPage(texts::kFirstPage, kFirstPageColumn);
  ForegroundMusic();
  WaitForReturnAt(kReturnPromptRow, kReturnPromptColumn);

  QueueTune(tunes::kAfterFirstPage);
  routines.CloseWindow();
  EnterChapterGraphics(machine.graphics());
  DrawWorldMap(machine.graphics());
  Keep(ScreenBuffer::kKeepInB);
  FlyToNewYork();

  QueueTune(tunes::kAfterFirstFlight);
  machine.video().SetMode(platform::VideoMode::kText80);
  run_.services().text().ShowCursor(false);
  Keep(ScreenBuffer::kBackFromA);
  OpenTitleWindow();
  ShowOpeningPage(texts::kSecondPage, kSecondPageColumn);
  machine.WaitUntilQuiet();
  WaitForReturnAt(kReturnPromptRow, kReturnPromptColumn);
  routines.CloseWindow();

  EnterChapterGraphics(machine.graphics());
  // Buffer B was kept before the first flight was drawn, so the map comes
  // back without its line.
  Keep(ScreenBuffer::kBackFromB);
  QueueTune(tunes::kSecondFlight);
  FlyToKingston();

  machine.Play(kQuarterPause);
  PlayTune(tunes::kArrival);
  routines.Delay(0.75f);
  PlayTune(tunes::kVoyageTheme);
  PlayTune(tunes::kBeforeTheChart);
  DrawSearchChart(machine.graphics(), run_.services().text());
  Keep(ScreenBuffer::kKeepInB);
  ForegroundMusic();

  capital_ -= air_fare_;
  on_credit_ = capital_ < 1;
}

void IslandSearch::OpenTitleWindow() {
  common::UtilityRoutines& routines = run_.services().routines();
  routines.OpenWindow(7, 22, 15, 38, kWindowColour, 1, 2, 1);
  for (std::size_t i = 0; i < texts::kTitleBox.size(); ++i) {
    routines.PrintAt(kTitleRow + static_cast<int>(i), kTitleColumn, texts::kTitleBox[i],
                     kWindowColour);
  }
}

void IslandSearch::ShowOpeningPage(const std::array<std::string_view, 7>& page, int column) {
  for (std::size_t i = 0; i < page.size(); ++i) {
    run_.services().routines().PrintAt(kFirstPageRow + static_cast<int>(i), column, page[i],
                                       kWindowColour);
  }
}

void IslandSearch::WaitForReturnAt(int row, int column) {
  run_.services().routines().PrintAt(row, column, texts::kPressReturn, kWindowColour);
  platform::TextOutput& out = run_.services().text();
  out.Locate(row, kReturnCursorColumn, true);
  WaitForReturnKey();
  out.ShowCursor(false);
}

void IslandSearch::FlyToNewYork() {
  constexpr float kStep_s = 0.05f;
  platform::Graphics& graphics = run_.services().machine().graphics();
  for (int x = world_map::kLondon.x; x >= world_map::kNewYork.x + 1; x -= 2) {
    graphics.Line(world_map::kLondon, {x, world_map::kLondon.y}, 3);
    run_.services().routines().Delay(kStep_s);
  }
}

void IslandSearch::FlyToKingston() {
  constexpr float kStep_s = 0.2f;
  constexpr int kKingstonY = 85;
  platform::Graphics& graphics = run_.services().machine().graphics();
  for (int y = world_map::kNewYork.y; y <= kKingstonY; ++y) {
    graphics.Line(world_map::kNewYork, {world_map::kNewYork.x, y}, 3);
    run_.services().routines().Delay(kStep_s);
  }
}

}  // namespace korindel::episode4
