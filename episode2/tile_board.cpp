/*
 * Draws the board and moves its tiles directly on the graphics screen, with no separate record of
 * their order. PlantMarkers sets a pixel for each tile, SwapTiles carries it along with the
 * picture, and MarkersAtHome looks for the colour at each home. So the picture comes first, then
 * the markers, then the shuffle.
 */
#include "episode2/tile_board.h"

#include "episode2/board_glyphs.h"
#include "machine/draw_macro.h"

namespace korindel::episode2 {
namespace {

constexpr int kFrameColour = 2;
constexpr platform::Point kBoardTopLeft{30, 30};
constexpr platform::Point kBoardBottomRight{226, 162};
constexpr platform::Point kOuterFrameTopLeft{26, 26};
constexpr platform::Point kOuterFrameBottomRight{230, 166};
constexpr platform::Point kOutsideTheFrame{100, 25};
constexpr platform::Point kColumnLettersStart{42, 22};
constexpr platform::Point kRowDigitsStart{15, 48};

void DrawLabels(platform::Graphics& graphics) {
  graphics.Pset(kColumnLettersStart, 4);
  platform::Draw(graphics, "s4c0");
  for (std::size_t i = 0; i < kColumnLetterGlyphs.size(); ++i) {
    // The prefix b moves the pen without drawing. The step counts from where the last glyph left
    // the pen, so a glyph that ends elsewhere shifts the letters after it.
    if (i > 0) platform::Draw(graphics, "br20");
    platform::Draw(graphics, kColumnLetterGlyphs[i]);
  }
  graphics.Pset(kRowDigitsStart, 0);
  platform::Draw(graphics, "c0");
  for (std::size_t i = 0; i < kRowDigitGlyphs.size(); ++i) {
    if (i > 0) platform::Draw(graphics, "bd22bl8");
    platform::Draw(graphics, kRowDigitGlyphs[i]);
  }
}

// For draws from 0 up to but not including 1: with count 6, 0 gives 1 and 0.99 gives 5 + 1 = 6.
int RandomOneTo(platform::Random& random, int count) {
  return static_cast<int>(random.Next() * count) + 1;
}

}  // namespace

void EnterBoardMode(platform::Graphics& graphics, BoardColours colours) {
  graphics.EnterMode();
  graphics.SetBackground(colours.background);
  graphics.SetPalette(1);
}

void DrawBoardScreen(platform::Graphics& graphics, BoardColours colours) {
  graphics.FilledBox({0, 0}, {320, 200}, 1);
  graphics.FilledBox({28, 1}, {289, 197}, 0);
  graphics.SetViewport({31, 3}, {286, 195}, colours.viewport_fill, colours.viewport_border);
  graphics.Box(kBoardTopLeft, kBoardBottomRight, kFrameColour);
  graphics.Box(kOuterFrameTopLeft, kOuterFrameBottomRight, kFrameColour);
  // The fill starts one pixel above the outer frame's top edge at y = 26 and stops at the frame's
  // colour, so the frame must be closed first. The labels come later, or the fill would cover
  // them.
  graphics.Paint(kOutsideTheFrame, 3, kFrameColour);
  DrawLabels(graphics);
}

void ClearBoard(platform::Graphics& graphics) {
  graphics.FilledBox(kBoardTopLeft, kBoardBottomRight, 0);
}

void PlantMarkers(platform::Graphics& graphics, int marker_colour) {
  for (const Tile tile : AllTiles()) graphics.Pset(HomeMarker(tile), marker_colour);
}

void SwapTiles(platform::Graphics& graphics, Tile from, Tile to) {
  // Both tiles are read before either is written; otherwise the second copy would hold the first
  // tile's new pixels.
  const platform::Image from_image = graphics.Get(TileTopLeft(from), TileBottomRight(from));
  const platform::Image to_image = graphics.Get(TileTopLeft(to), TileBottomRight(to));
  graphics.Put(TileTopLeft(from), to_image, platform::PutAction::kPset);
  graphics.Put(TileTopLeft(to), from_image, platform::PutAction::kPset);
}

int ShuffleSwaps(int level) {
  return 10 * level + 10;
}

void ShuffleTiles(platform::Graphics& graphics, platform::Random& random, int level) {
  for (int swap = 0; swap < ShuffleSwaps(level); ++swap) {
    // Separate statements fix the order of the draws; as arguments of one call it would be
    // unspecified. Both tiles may turn out the same, which uses up a swap without changing the
    // board.
    Tile first;
    first.column = RandomOneTo(random, kBoardColumns);
    first.row = RandomOneTo(random, kBoardRows);
    Tile second;
    second.column = RandomOneTo(random, kBoardColumns);
    second.row = RandomOneTo(random, kBoardRows);
    SwapTiles(graphics, first, second);
  }
}

bool MarkersAtHome(const platform::Graphics& graphics, int marker_colour) {
  for (const Tile tile : AllTiles()) {
    if (graphics.ReadPoint(HomeMarker(tile)) != marker_colour) return false;
  }
  return true;
}

}  // namespace korindel::episode2
