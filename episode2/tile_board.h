#pragma once

#include "episode2/board_geometry.h"
#include "machine/graphics.h"
#include "machine/random.h"

namespace korindel::episode2 {

// The colours a puzzle's board screen is set up with.
struct BoardColours {
  int background = 0;
  int viewport_fill = 0;
  int viewport_border = 0;
};

// The four-colour mode on the puzzle's background, screen cleared.
void EnterBoardMode(platform::Graphics& graphics, BoardColours colours);

// The board screen after its mode: the frame of the screen, the viewport,
// the board's two frames with everything outside them whitened, and the
// letters and digits of the grid references.
void DrawBoardScreen(platform::Graphics& graphics, BoardColours colours);

// Blacks out the board inside its inner frame.
void ClearBoard(platform::Graphics& graphics);

// Plants every tile's marker pixel at its home in the marker colour.
void PlantMarkers(platform::Graphics& graphics, int marker_colour);

// Swaps the pixels of two tiles; a tile swapped with itself stays as it is.
void SwapTiles(platform::Graphics& graphics, Tile from, Tile to);

// Ten swaps a level and ten more, each between two tiles drawn at random
// (column, row, column, row).
int ShuffleSwaps(int level);
void ShuffleTiles(platform::Graphics& graphics, platform::Random& random, int level);

// Whether every tile's home shows the marker colour: the board is solved.
// Only colours count, so two tiles that hide their markers at the same
// place may stand in each other's place.
bool MarkersAtHome(const platform::Graphics& graphics, int marker_colour);

}  // namespace korindel::episode2
