// The work of one pass of chapter one's exploration loop on the headless
// front end: standing still (the poll, the fire clock, the uncle trigger,
// the stairs check and the room), a pass with a fire step, and a step of
// the footprints.
#include <benchmark/benchmark.h>

#include <optional>

#include "common/chapter_run.h"
#include "common/program.h"
#include "episode1/chapter_one.h"
#include "episode1/cottage_game.h"
#include "frontends/headless/headless_front_end.h"
#include "machine/machine.h"
#include "state/handoff_block.h"

namespace {

using korindel::episode1::CottageGame;

// The cottage entered at the front door, with no flame near the figure.
struct Cottage {
  Cottage() {
    handoff.Write(korindel::state::handoff_byte::kDispatch, '1');
    player.name = "Champion";
    player.champion = true;
    player.level = 5;
    game.PlaceItems();
    game.PrepareCottage();
    game.EnterCottage();
    game.state().met_uncle = true;
  }
  void HoldFire() { game.state().fire_due_s = machine.Timer() + 3600; }

  korindel::platform::HeadlessFrontEnd front_end{10 * 3600.0};
  korindel::platform::Machine machine{front_end};
  korindel::state::HandoffBlock handoff;
  korindel::common::ProgramContext context{machine, handoff, "."};
  korindel::common::ProgramServices services{context};
  korindel::common::ChapterRun run{services, korindel::episode1::ChapterOne::kSettings};
  korindel::common::ChapterPlayer player;
  CottageGame game{run, machine, services.routines(), services.text(), player, {25, 12, 1990}};
};

// Standing still: what the loop does between two ticks when no key comes.
void BM_StandingStillPass(benchmark::State& state) {
  Cottage cottage;
  cottage.HoldFire();
  for (auto _ : state) {
    const std::optional<korindel::platform::KeyPress> key = cottage.machine.PollKey();
    benchmark::DoNotOptimize(cottage.game.ExplorationPass(key));
  }
}
BENCHMARK(BM_StandingStillPass);

// A pass on which a fire step is due: a new ring, the contact point read.
void BM_FireStepPass(benchmark::State& state) {
  Cottage cottage;
  for (auto _ : state) {
    cottage.game.state().fire_x = 120;
    cottage.game.state().fire_y = 30;
    cottage.game.state().fire_due_s = cottage.machine.Timer() - 0.5f;
    benchmark::DoNotOptimize(cottage.game.ExplorationPass(std::nullopt));
  }
}
BENCHMARK(BM_FireStepPass);

// A step left and back right: the probes, the box restored, the image put.
void BM_FootprintsStep(benchmark::State& state) {
  Cottage cottage;
  cottage.HoldFire();
  const korindel::platform::KeyPress left{korindel::platform::scan::kLeft, 0};
  const korindel::platform::KeyPress right{korindel::platform::scan::kRight, 0};
  for (auto _ : state) {
    benchmark::DoNotOptimize(cottage.game.ExplorationPass(left));
    benchmark::DoNotOptimize(cottage.game.ExplorationPass(right));
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_FootprintsStep);

}  // namespace
