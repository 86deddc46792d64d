#pragma once

#include <array>
#include <string>

#include "machine/graphics.h"
#include "machine/random.h"

namespace korindel::episode4 {

// The seven numbers an island's outline is built from, A to G.
struct ShapeParameters {
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;
  int e = 0;
  int f = 0;
  int g = 0;
};

// An offset from the outline's top point, in outline units: so far left
// and so far down.
struct Offset {
  int left = 0;
  int down = 0;
};

// One island the helicopter sees.
struct IslandCandidate {
  platform::Point origin;  // the top point of the outline, fixed per slot
  std::string outline;     // DRAW string from the top point
  int length = 0;
  int width = 0;
  Offset town;
  Offset lake;
  int features = 0;  // 0 nothing, 1 a town only, 2 a town and a lake
  bool built_to_pass = false;
};

// The island that matches the captain's journal.
inline constexpr ShapeParameters kJournalIslandShape{6, 3, 2, 5, 7, 3, 8};
inline constexpr Offset kJournalIslandTown{4, 16};
inline constexpr Offset kJournalIslandLake{7, 7};

// Where each of the four slots puts its island's top point.
inline constexpr std::array<platform::Point, 4> kSlotOrigins = {
    {{40, 40}, {180, 50}, {60, 120}, {170, 130}}};

// The shape of a random island, drawn in the order A to G.
ShapeParameters RandomShape(platform::Random& random);

// The outline, length and width of a shape; the town and lake not yet set.
// `closing_down` is V, the piece the east coast takes to close the outline.
struct Outline {
  std::string macro;
  int length = 0;
  int width = 0;
  int closing_down = 0;
};
Outline BuildOutline(const ShapeParameters& shape);

// A random island's town and lake; the town lies beyond the east coast's
// closing piece.
void PlaceTownAndLake(IslandCandidate& candidate, int closing_down, platform::Random& random);

}  // namespace korindel::episode4
