// Speed of the PLAY language and the speaker's queue on the game's longest
// tune (59 notes in three strings: the player declines to go on).
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "frontends/headless/headless_front_end.h"
#include "machine/machine.h"
#include "machine/music/play_macro.h"

namespace {

using korindel::platform::HeadlessFrontEnd;
using korindel::platform::Machine;
using korindel::platform::PlayState;

constexpr std::array<std::string_view, 3> kLongestTune = {
    "l8t255o3bo4cdo3bo4co3abgaf#t120gbt200dp8t255o4cdecdo3bo4c",
    "o3abgt120f#at200dp8t255ef#gdef#gef#g#aef#g#ag#ab",
    "o4co3bo4cdeco3af#gdgbt120g",
};

void BM_ParseLongestTune(benchmark::State& state) {
  for (auto _ : state) {
    PlayState play_state;
    std::size_t notes = 0;
    for (std::string_view macro : kLongestTune) {
      notes += korindel::platform::ParsePlay(macro, play_state).notes.size();
    }
    benchmark::DoNotOptimize(notes);
  }
  state.SetItemsProcessed(state.iterations() * 59);
}
BENCHMARK(BM_ParseLongestTune);

// Foreground: parsing, queueing and the idles of a virtual clock until the
// tune has sounded (about 160 ticks).
void BM_PlayLongestTuneForeground(benchmark::State& state) {
  HeadlessFrontEnd front_end;
  Machine machine(front_end);
  for (auto _ : state) {
    for (std::string_view macro : kLongestTune) machine.Play(macro);
  }
  state.SetItemsProcessed(state.iterations() * 59);
}
BENCHMARK(BM_PlayLongestTuneForeground);

// Background: the queue fills and the later notes wait for room; then the
// count is read the way a program's tune wait reads it, once a tick.
void BM_QueueLongestTuneBackground(benchmark::State& state) {
  HeadlessFrontEnd front_end;
  Machine machine(front_end);
  machine.Play("mb");
  for (auto _ : state) {
    for (std::string_view macro : kLongestTune) machine.Play(macro);
    while (machine.QueuedNotes() > 0) machine.Idle();
  }
  state.SetItemsProcessed(state.iterations() * 59);
}
BENCHMARK(BM_QueueLongestTuneBackground);

}  // namespace
