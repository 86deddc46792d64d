// How fast chapter four draws its islands: a helicopter screen of four, and
// the close-up of the journal's island with the checks read off it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "episode4/close_up.h"
#include "episode4/helicopter_island.h"
#include "episode4/island_checks.h"
#include "episode4/search_chart.h"
#include "machine/clock.h"
#include "machine/machine.h"

namespace {

using namespace korindel;

// Idle returns at once and the time comes from a virtual clock, so the benchmarks below measure
// the drawing and not a real wait.
class StillFrontEnd final : public platform::FrontEnd {
 public:
  const platform::Clock& clock() const override { return clock_; }
  void Idle(platform::Machine&) override {}

 private:
  platform::VirtualClock clock_{12 * 3600.0};
};

void BM_HelicopterScreen(benchmark::State& state) {
  StillFrontEnd front_end;
  platform::Machine machine(front_end);
  platform::Graphics& graphics = machine.graphics();
  std::uint64_t seed = 0;
  for (auto _ : state) {
    // Setting up the mode and the viewport is inside the timed loop, so its cost is part of the
    // figure.
    episode4::EnterChapterGraphics(graphics);
    episode4::OpenChartViewport(graphics);
    for (std::size_t slot = 0; slot < 4; ++slot) {
      // The seed runs on from pass to pass: the first pass draws with seeds 1 to 4, the second
      // with 5 to 8. The figure is thus spread over many islands, while an equal number of passes
      // repeats the same ones.
      machine.random().Seed(++seed);
      benchmark::DoNotOptimize(
          episode4::DrawHelicopterIsland(graphics, machine.random(), slot, false));
    }
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_HelicopterScreen);

void BM_JournalIslandCloseUpAndChecks(benchmark::State& state) {
  StillFrontEnd front_end;
  platform::Machine machine(front_end);
  platform::Graphics& graphics = machine.graphics();
  // The outline is built once, before the loop, so only drawing and checking are timed.
  const episode4::Outline outline = episode4::BuildOutline(episode4::kJournalIslandShape);
  episode4::IslandCandidate island;
  island.outline = outline.macro;
  island.length = outline.length;
  island.width = outline.width;
  island.town = episode4::kJournalIslandTown;
  island.lake = episode4::kJournalIslandLake;
  island.features = 2;
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state) {
    episode4::EnterChapterGraphics(graphics);
    episode4::OpenChartViewport(graphics);
    episode4::DrawCloseUpIsland(graphics, island, 3, 0, scale);
    // The checks need the island just drawn, and get the same scale as the drawing.
    benchmark::DoNotOptimize(episode4::CheckIsland(graphics, island, 0, scale));
  }
}
BENCHMARK(BM_JournalIslandCloseUpAndChecks)->Arg(2)->Arg(8);

}  // namespace
