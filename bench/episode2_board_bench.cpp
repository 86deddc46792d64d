// How fast chapter two's tile board answers: one move (two tiles captured
// and put back, then the 42 markers read) and a whole shuffle at level 5.
#include <benchmark/benchmark.h>

#include "episode2/letter_from_the_past.h"
#include "episode2/tile_board.h"
#include "machine/random.h"
#include "machine/video_memory.h"

namespace {

using korindel::episode2::DrawBoardScreen;
using korindel::episode2::EnterBoardMode;
using korindel::episode2::kShardPhase;

struct MarkedBoard {
  MarkedBoard() {
    EnterBoardMode(graphics, kShardPhase.board);
    DrawBoardScreen(graphics, kShardPhase.board);
    korindel::episode2::PlantMarkers(graphics, kShardPhase.marker_colour);
  }
  korindel::platform::VideoMemory video;
  korindel::platform::Graphics graphics{video};
};

void BM_OneMove(benchmark::State& state) {
  MarkedBoard board;
  for (auto _ : state) {
    korindel::episode2::SwapTiles(board.graphics, {2, 3}, {6, 5});
    benchmark::DoNotOptimize(
        korindel::episode2::MarkersAtHome(board.graphics, kShardPhase.marker_colour));
  }
}
BENCHMARK(BM_OneMove);

void BM_ShuffleAtLevelFive(benchmark::State& state) {
  MarkedBoard board;
  korindel::platform::Random random(1);
  for (auto _ : state) {
    korindel::episode2::ShuffleTiles(board.graphics, random, 5);
    benchmark::DoNotOptimize(board.video.bytes());
  }
}
BENCHMARK(BM_ShuffleAtLevelFive)->Unit(benchmark::kMicrosecond);

}  // namespace
