/*
 * Turns the game's own tunes and drawings into two forms that can be set side by side: a BASIC
 * program, and what the virtual PC makes of the same entry. One static table names the entries and
 * holds for each a drawing routine or a collector of tune strings; its kind says which of the two
 * may be called. Program records a picture's drawing in a transcript, or wraps tune strings in
 * PLAY statements. Result runs that program for a tune, but draws a picture directly and dumps its
 * pixels. Each picture gets a machine of its own, so nothing carries over from one to the next.
 */
#include "tools/tables/game_tables.h"

#include <algorithm>
#include <cstdio>

#include "episode1/cottage_screen.h"
#include "episode1/cottage_tunes.h"
#include "episode1/floor_plans.h"
#include "episode1/plan_drawings.h"
#include "episode2/chapter_tunes.h"
#include "episode2/letter_from_the_past.h"
#include "episode2/map_picture.h"
#include "episode2/tile_board.h"
#include "episode3/london_tunes.h"
#include "episode4/chapter_tunes.h"
#include "episode4/close_up.h"
#include "episode4/island_candidate.h"
#include "episode4/search_chart.h"
#include "episode4/world_map.h"
#include "frontends/headless/headless_front_end.h"
#include "launcher/greeting_tune.h"
#include "machine/text_output.h"
#include "tools/scene/notes_script.h"
#include "tools/scene/scene_script.h"

namespace korindel::tables {
namespace {

using Kind = GameTable::Kind;

// The cottage as the chapter first draws it.
void CottageScreenStart(platform::Graphics& graphics) {
  graphics.EnterMode();
  graphics.SetBackground(0);
  graphics.SetPalette(1);
}

// The base of all four cottage pictures: Upstairs and DownstairsOpened call it first, and
// UpstairsOpened reaches it through Upstairs, so a change here shows in each of them.
void Downstairs(platform::Machine& machine) {
  CottageScreenStart(machine.graphics());
  episode1::CottageScreen screen(machine.graphics());
  episode1::DrawDownstairs(screen);
}

// The CottageScreen used by Downstairs is gone once that call returns; a second one is made on the
// same graphics, which still hold the finished lower floor.
void Upstairs(platform::Machine& machine) {
  Downstairs(machine);
  episode1::CottageScreen screen(machine.graphics());
  episode1::DrawUpstairs(screen);
}

void DownstairsOpened(platform::Machine& machine) {
  Downstairs(machine);
  episode1::CottageScreen screen(machine.graphics());
  using Paths = std::span<const episode1::DrawnPath>;
  // Wrapping each opening in a span gives the list one element type, whatever the length of each
  // array. They are drawn in this order over the finished floor.
  for (const Paths opening :
       {Paths(episode1::kWindowOpening), Paths(episode1::kKitchenDoorOpening),
        Paths(episode1::kLivingRoomDoorOpening), Paths(episode1::kStoreroomDoorOpening)}) {
    screen.DrawPaths(opening);
  }
}

void UpstairsOpened(platform::Machine& machine) {
  Upstairs(machine);
  episode1::CottageScreen screen(machine.graphics());
  using Paths = std::span<const episode1::DrawnPath>;
  for (const Paths opening :
       {Paths(episode1::kBathroomDoorOpening), Paths(episode1::kBedroomDoorOpening),
        Paths(episode1::kBoxRoomDoorOpening), Paths(episode1::kPaintingTakenDown),
        Paths(episode1::kWardrobeOpening)}) {
    screen.DrawPaths(opening);
  }
}

void JournalBoard(platform::Machine& machine) {
  const episode2::BoardColours colours = episode2::kShardPhase.board;
  episode2::EnterBoardMode(machine.graphics(), colours);
  episode2::DrawBoardScreen(machine.graphics(), colours);
}

void MapBoard(platform::Machine& machine) {
  const episode2::BoardColours colours = episode2::kMapPhase.board;
  episode2::EnterBoardMode(machine.graphics(), colours);
  episode2::DrawBoardScreen(machine.graphics(), colours);
  // Comes last, so that the map lies over the finished board.
  episode2::DrawMapPicture(machine.graphics());
}

void WorldMap(platform::Machine& machine) {
  episode4::EnterChapterGraphics(machine.graphics());
  episode4::DrawWorldMap(machine.graphics());
}

void SearchChart(platform::Machine& machine) {
  platform::TextOutput text(machine);
  episode4::DrawSearchChart(machine.graphics(), text);
}

// The journal's island, facing north at scale 6, in the fourth slot.
void JournalIslandCloseUp(platform::Machine& machine) {
  platform::Graphics& graphics = machine.graphics();
  episode4::EnterChapterGraphics(graphics);
  // The order counts: colour 2 goes over the whole screen before the viewport is opened, and the
  // box in colour 0 is drawn after it.
  graphics.FilledBox({0, 0}, {320, 200}, 2);
  episode4::OpenChartViewport(graphics);
  graphics.FilledBox({10, 22}, {242, 175}, 0);
  const episode4::Outline outline = episode4::BuildOutline(episode4::kJournalIslandShape);
  episode4::IslandCandidate island;
  island.outline = outline.macro;
  island.town = episode4::kJournalIslandTown;
  island.lake = episode4::kJournalIslandLake;
  island.features = 2;
  // The slot counts from 0, so 3 is the fourth; 0 is north and 6 the scale.
  episode4::DrawCloseUpIsland(graphics, island, 3, 0, 6);
}

template <typename Strings>
void Append(std::vector<std::string>& to, const Strings& strings) {
  for (const auto& s : strings) {
    // Empty strings are left out, so that no PLAY statement with nothing to play is written for
    // them.
    if (!std::string_view(s).empty()) to.emplace_back(s);
  }
}

std::vector<std::string> GreetingTune() {
  std::vector<std::string> strings;
  Append(strings, launcher::kGreetingTune.strings);
  return strings;
}

// The 31 tunes, then the strings the chapter plays on their own: the
// opening, the stairs, the wall safe and the uncle's motif on its five
// octaves.
std::vector<std::string> CottageTunes() {
  using namespace episode1;
  std::vector<std::string> strings;
  for (const Tune& tune : kCottageTunes) Append(strings, tune.strings);
  Append(strings, std::initializer_list<std::string_view>{kOpeningMusic, kForegroundMusic,
                                                          kStairsMusic, kWallSafeMusic});
  // Adds ten strings, two an octave: the motif with the octave's number set between its two parts,
  // then the answer, which is the same each time.
  for (int octave = 1; octave <= 5; ++octave) {
    strings.push_back(std::string(kUncleMotifStart) + " " + std::to_string(octave) +
                      std::string(kUncleMotifRest));
    strings.emplace_back(kUncleMotifAnswer);
  }
  return strings;
}

std::vector<std::string> ChapterTwoTunes() {
  std::vector<std::string> strings;
  for (const common::Tune& tune : episode2::kEveryTune) Append(strings, tune.strings);
  return strings;
}

std::vector<std::string> LondonTunes() {
  std::vector<std::string> strings;
  for (const common::Tune& tune : episode3::kLondonTunes) Append(strings, tune.strings);
  return strings;
}

std::vector<std::string> ChapterFourTunes() {
  std::vector<std::string> strings;
  for (const common::Tune& tune : episode4::kEveryTune) Append(strings, tune.strings);
  Append(strings, std::initializer_list<std::string_view>{
                      episode4::kOutOfMoneyMusic, episode4::kShortPause, episode4::kQuarterPause});
  return strings;
}

// Fields are filled by position. A tune gives nullptr for draw and then its collector; a picture
// stops after draw, leaving strings null. Program and Result call the pointer that the kind
// selects without testing it, so a new row must have the two in agreement.
const GameTable kTables[] = {
    {"launcher_greeting", Kind::kTune, "The launcher's greeting tune.", nullptr, GreetingTune},
    {"chapter1_tunes", Kind::kTune, "Chapter one's tunes and the strings it plays on their own.",
     nullptr, CottageTunes},
    {"chapter2_tunes", Kind::kTune, "Chapter two's tunes.", nullptr, ChapterTwoTunes},
    {"chapter3_tunes", Kind::kTune, "The tunes of London.", nullptr, LondonTunes},
    {"chapter4_tunes", Kind::kTune, "Chapter four's tunes and its pauses.", nullptr,
     ChapterFourTunes},
    {"cottage_downstairs", Kind::kPicture, "The cottage downstairs, seen from above.", Downstairs},
    {"cottage_upstairs", Kind::kPicture, "The cottage upstairs, drawn over downstairs.", Upstairs},
    {"cottage_downstairs_opened", Kind::kPicture,
     "Downstairs with the window and the kitchen, living-room and storeroom doors open.",
     DownstairsOpened},
    {"cottage_upstairs_opened", Kind::kPicture,
     "Upstairs with the doors, the wall safe and the wardrobe open.", UpstairsOpened},
    {"chapter2_board", Kind::kPicture, "The board of the journal puzzle.", JournalBoard},
    {"chapter2_map", Kind::kPicture, "The captain's map on the board of the map puzzle.", MapBoard},
    {"world_map", Kind::kPicture, "The world map of the flight.", WorldMap},
    {"chapter4_chart", Kind::kPicture, "The chart of the search.", SearchChart},
    {"chapter4_close_up", Kind::kPicture, "The journal's island in close-up.",
     JournalIslandCloseUp},
};

}  // namespace

std::span<const GameTable> GameTables() {
  return kTables;
}

// The match is exact, case included, and nullptr means no such name. A pointer that is found stays
// valid for the whole run, as the table is static.
const GameTable* FindTable(std::string_view name) {
  const auto found = std::find_if(std::begin(kTables), std::end(kTables),
                                  [name](const GameTable& table) { return table.name == name; });
  return found == std::end(kTables) ? nullptr : &*found;
}

std::string Program(const GameTable& table) {
  std::string program = "' " + std::string(table.name) + ": " + std::string(table.about) + "\n";
  if (table.kind == Kind::kTune) {
    // The string goes between quotes as it is, so it must not hold a double quote itself.
    for (const std::string& macro : table.strings()) program += "PLAY \"" + macro + "\"\n";
    return program;
  }
  if (table.agreement < 1.0) {
    char line[48];
    // A share of 0.98 gives the line ' expect: agreement 0.98; the longest %g output still fits in
    // 48 characters.
    std::snprintf(line, sizeof line, "' expect: agreement %g\n", table.agreement);
    program += line;
  }
  platform::HeadlessFrontEnd front_end;
  platform::Machine machine(front_end);
  platform::GraphicsTranscript transcript;
  // Attached before the drawing, or its statements would not be recorded, and detached after it:
  // transcript is destroyed before machine, so the graphics must not be left pointing at it.
  machine.graphics().set_transcript(&transcript);
  table.draw(machine);
  machine.graphics().set_transcript(nullptr);
  return program + transcript.text();
}

// A tune takes the long way round, through the text of its own program, so the PLAY lines are what
// gets tested. If they stop on an error, its message is returned in place of the listing.
std::string Result(const GameTable& table) {
  if (table.kind == Kind::kTune) {
    scene::NotesScript notes;
    if (const std::string error = notes.Run(Program(table)); !error.empty()) return error;
    return notes.NoteListing();
  }
  platform::HeadlessFrontEnd front_end;
  platform::Machine machine(front_end);
  table.draw(machine);
  return scene::PixelDump(machine.video());
}

}  // namespace korindel::tables
