// The tile board on its own: where the markers hide, what a swap moves,
// how far a shuffle goes, and when the markers are all at home.
#include "episode2/tile_board.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "episode2/letter_from_the_past.h"
#include "machine/random.h"
#include "machine/video_memory.h"

namespace korindel::episode2 {
namespace {

// Each test starts from a solved board: the markers go in last, after the screen is drawn and the
// board cleared, so they are what stands on it when the test body begins.
class TileBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterBoardMode(graphics, kShardPhase.board);
    DrawBoardScreen(graphics, kShardPhase.board);
    ClearBoard(graphics);
    PlantMarkers(graphics, kMarkerColour);
  }

  static constexpr int kMarkerColour = 1;
  // Declared before graphics, which is constructed from it; members are built in this order.
  platform::VideoMemory video;
  platform::Graphics graphics{video};
};

TEST(HomeMarker, StepsThreeOnOddRowsAndTwoOnEvenRows) {
  // Tiles are 28 wide, so steps of 31 and 30 push the marker 3 or 2 pixels further right inside
  // each next tile: 6, 9, 12 from A1, but 5, 7, 9 from A2.
  constexpr std::array<int, 7> kOddRowsX = {36, 67, 98, 129, 160, 191, 222};
  constexpr std::array<int, 7> kEvenRowsX = {35, 65, 95, 125, 155, 185, 215};
  constexpr std::array<int, 6> kRowsY = {34, 56, 77, 98, 121, 145};
  for (int row = 1; row <= kBoardRows; ++row) {
    for (int column = 1; column <= kBoardColumns; ++column) {
      const auto& xs = row % 2 == 1 ? kOddRowsX : kEvenRowsX;
      EXPECT_EQ(HomeMarker({column, row}),
                (platform::Point{xs[static_cast<std::size_t>(column - 1)],
                                 kRowsY[static_cast<std::size_t>(row - 1)]}))
          << column << "," << row;
    }
  }
}

TEST(TileCorners, TilesOfTwentyEightByTwentyTwoCoverTheBoard) {
  EXPECT_EQ(TileTopLeft({1, 1}), (platform::Point{30, 30}));
  // Both corners belong to the tile: 30 + 28 - 1 = 57 and 30 + 22 - 1 = 51. The next column
  // therefore starts at 58.
  EXPECT_EQ(TileBottomRight({1, 1}), (platform::Point{57, 51}));
  EXPECT_EQ(TileTopLeft({7, 6}), (platform::Point{198, 140}));
  EXPECT_EQ(TileBottomRight({7, 6}), (platform::Point{225, 161}));
}

TEST_F(TileBoardTest, PlantedMarkersAreAtHome) {
  EXPECT_TRUE(MarkersAtHome(graphics, kMarkerColour));
  EXPECT_FALSE(MarkersAtHome(graphics, 2));
}

// Only the colours at the homes count: tiles whose markers hide at the same
// place inside the tile pass for each other.
bool MarkersAtTheSamePlace(Tile a, Tile b) {
  // The marker's position relative to its own tile's corner, which is what travels with the tile
  // in a swap.
  const auto offset = [](Tile t) {
    return platform::Point{HomeMarker(t).x - TileTopLeft(t).x, HomeMarker(t).y - TileTopLeft(t).y};
  };
  return offset(a) == offset(b);
}

TEST_F(TileBoardTest, ASwapIsSeenOnlyWhenTheMarkersHideAtDifferentPlaces) {
  int passing_pairs = 0;
  const auto tiles = AllTiles();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Starting at i + 1 takes each pair once and leaves out a tile paired with itself.
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      SwapTiles(graphics, tiles[i], tiles[j]);
      const bool solved = MarkersAtHome(graphics, kMarkerColour);
      EXPECT_EQ(solved, MarkersAtTheSamePlace(tiles[i], tiles[j]))
          << tiles[i].column << tiles[i].row << " " << tiles[j].column << tiles[j].row;
      passing_pairs += solved;
      // Swapping back restores the solved board, so every pair is judged alone and not on top of
      // earlier swaps.
      SwapTiles(graphics, tiles[i], tiles[j]);
    }
  }
  // Rows 3 and 5 of every column, B1 with C2, D1 with F2.
  EXPECT_EQ(passing_pairs, 9);
  // B1 hides its marker at 67 - 58 = 9 across and 34 - 30 = 4 down; C2 has 95 - 86 = 9 and 56 - 52
  // = 4.
  EXPECT_TRUE(MarkersAtTheSamePlace({2, 1}, {3, 2}));
  EXPECT_TRUE(MarkersAtTheSamePlace({4, 1}, {6, 2}));
  EXPECT_TRUE(MarkersAtTheSamePlace({5, 3}, {5, 5}));
}

TEST_F(TileBoardTest, ASwapMovesEveryPixelOfBothTiles) {
  graphics.Pset({31, 31}, 3);    // in A1
  graphics.Pset({141, 110}, 2);  // in D4, on its right edge
  SwapTiles(graphics, {1, 1}, {4, 4});
  // D4 starts at (114, 96), so the pixel one right and one down from A1's corner lands at (115,
  // 97).
  EXPECT_EQ(graphics.ReadPoint({115, 97}), 3);
  EXPECT_EQ(graphics.ReadPoint({31, 31}), 0);
  // The same offset the other way: 27 across and 14 down in D4 becomes (57, 44), on A1's last
  // column, so a swap one pixel too narrow would fail here.
  EXPECT_EQ(graphics.ReadPoint({30 + 141 - 114, 30 + 110 - 96}), 2);
  // A1's marker sits 6 across and 4 down, D4's home 11 across and 2 down, so the arriving tile is
  // blank there.
  EXPECT_EQ(graphics.ReadPoint(HomeMarker({4, 4})), 0);
  EXPECT_FALSE(MarkersAtHome(graphics, kMarkerColour));
}

TEST_F(TileBoardTest, ATileSwappedWithItselfStaysAsItIs) {
  const platform::VideoMemory::Bytes before = video.bytes();
  SwapTiles(graphics, {3, 5}, {3, 5});
  EXPECT_EQ(video.bytes(), before);
}

TEST(ShuffleSwaps, TenALevelAndTenMore) {
  EXPECT_EQ(ShuffleSwaps(1), 20);
  EXPECT_EQ(ShuffleSwaps(3), 40);
  EXPECT_EQ(ShuffleSwaps(5), 60);
}

// The same draws, undone in the opposite order, give the board back.
TEST_F(TileBoardTest, AShuffleIsUndoneByItsOwnSwapsInReverse) {
  constexpr std::uint64_t kSeed = 43200000;
  constexpr int kLevel = 5;
  const platform::VideoMemory::Bytes solved = video.bytes();
  platform::Random random(kSeed);
  ShuffleTiles(graphics, random, kLevel);
  EXPECT_FALSE(MarkersAtHome(graphics, kMarkerColour));

  // A second generator with the same seed repeats the draws ShuffleTiles made, which gives the
  // swaps without reading them off the board.
  platform::Random same(kSeed);
  std::vector<std::pair<Tile, Tile>> swaps;
  // Scales a fraction to 1..count by truncation: 0.5 with a count of 7 gives 3.5, then 3, then 4.
  const auto draw = [&](int count) { return static_cast<int>(same.Next() * count) + 1; };
  for (int i = 0; i < ShuffleSwaps(kLevel); ++i) {
    // Column before row, first tile before second: the order must match the shuffle's own, or the
    // replayed swaps are different ones.
    Tile a{draw(7), 0};
    a.row = draw(6);
    Tile b{draw(7), 0};
    b.row = draw(6);
    swaps.emplace_back(a, b);
  }
  // Equal next values show that both generators have advanced equally far, 240 draws for the 60
  // swaps of level 5.
  EXPECT_EQ(random.Next(), same.Next()) << "four draws a swap";
  // Swaps that share a place don't commute, so the last one made has to be undone first.
  for (auto it = swaps.rbegin(); it != swaps.rend(); ++it)
    SwapTiles(graphics, it->first, it->second);
  EXPECT_TRUE(MarkersAtHome(graphics, kMarkerColour));
  // Compares the whole video memory, so a stray change outside the markers or the board would show
  // too.
  EXPECT_EQ(video.bytes(), solved);
}

TEST(GridReference, ALetterAToGAndADigitOneToSix) {
  struct Case {
    const char* typed;
    std::optional<Tile> tile;
  };
  const Case cases[] = {
      {"A1", Tile{1, 1}},   {"G6", Tile{7, 6}},   {"D3", Tile{4, 3}},   {"H3", std::nullopt},
      {"A7", std::nullopt}, {"A0", std::nullopt}, {"1A", std::nullopt}, {"A", std::nullopt},
      {"", std::nullopt},   {"H", std::nullopt},  {"AB", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadGridReference(c.typed), c.tile) << c.typed;
}

TEST(MovesScore, APointAMoveThenHalfAPointAndNothingFromAHundredAndFifty) {
  // Up to 50 moves the score is 100 less the moves; after that each full pair costs a point, so 53
  // gives 50 - 1 = 49 and 149 gives 50 - 49 = 1. At 300 the score stays at 0 and doesn't go
  // negative.
  const std::pair<int, int> cases[] = {{0, 100}, {40, 60}, {50, 50}, {51, 50}, {52, 49},
                                       {53, 49}, {149, 1}, {150, 0}, {300, 0}};
  for (const auto& [moves, score] : cases) EXPECT_EQ(MovesScore(moves), score) << moves;
}

}  // namespace
}  // namespace korindel::episode2
