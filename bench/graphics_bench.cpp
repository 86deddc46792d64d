// Drawing speed of the virtual PC's graphics screen.
#include <benchmark/benchmark.h>

#include "machine/draw_macro.h"
#include "machine/graphics.h"
#include "machine/video_memory.h"

namespace {

using korindel::platform::Graphics;
using korindel::platform::Point;
using korindel::platform::VideoMemory;

// A full screen of the kind the chapters draw: a viewport, many lines, a
// DRAW outline, circles and flood fills.
void BM_FullScreenScene(benchmark::State& state) {
  VideoMemory video;
  Graphics graphics(video);
  for (auto _ : state) {
    graphics.EnterMode();
    graphics.FilledBox({0, 0}, {320, 200}, 2);
    graphics.SetViewport({31, 3}, {286, 195}, 3, 0);
    for (int i = 0; i < 100; ++i) graphics.Line({0, i}, {255, 192 - i}, i & 3);
    korindel::platform::Draw(graphics,
                             "bm4,4c0r246d100l246u100d60r246l80u60d60l100d40u10r2d2l2d8l50");
    for (int r = 4; r < 90; r += 6) graphics.Circle({128, 96}, r, 1);
    graphics.Paint({2, 2}, 1, 0);
    graphics.Paint({128, 150}, 2, 0);
    benchmark::DoNotOptimize(video.bytes().data());
  }
}
BENCHMARK(BM_FullScreenScene);

// Saving and restoring the whole display memory, as the chapters' screen
// store does between floors and puzzles.
void BM_ScreenCopy16K(benchmark::State& state) {
  VideoMemory video;
  VideoMemory::Bytes store{};
  for (auto _ : state) {
    video.CopyTo(store);
    video.CopyFrom(store);
    benchmark::DoNotOptimize(store.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * VideoMemory::kSize);
}
BENCHMARK(BM_ScreenCopy16K);

}  // namespace
