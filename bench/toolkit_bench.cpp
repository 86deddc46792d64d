// Speed of the screen toolkit's windows on the virtual PC.
#include <benchmark/benchmark.h>

#include "machine/machine.h"
#include "toolkit/screen_toolkit.h"

namespace {

using korindel::platform::Clock;
using korindel::platform::FrontEnd;
using korindel::platform::Machine;
using korindel::platform::ScreenToolkit;
using korindel::platform::VirtualClock;

// A front end whose pauses cost nothing, so the figure is the toolkit's own work.
class NoWaitFrontEnd final : public FrontEnd {
 public:
  const Clock& clock() const override { return clock_; }
  void Idle(Machine& /*machine*/) override {}

 private:
  VirtualClock clock_;
};

// The launcher's window: 15 rows by 54, single frame, shadow on the right,
// opening with the growing effect, then closed again.
void BM_GrowingWindowOpenAndClose(benchmark::State& state) {
  NoWaitFrontEnd front_end;
  Machine machine(front_end);
  ScreenToolkit toolkit(machine, {});
  for (auto _ : state) {
    toolkit.OpenWindow(6, 13, 15, 54, 0x30, 1, 2, 1);
    toolkit.CloseWindow();
    benchmark::DoNotOptimize(machine.video().bytes().data());
  }
}
BENCHMARK(BM_GrowingWindowOpenAndClose);

// A whole-screen window without the effect, the largest a program opens.
void BM_FullScreenWindowOpenAndClose(benchmark::State& state) {
  NoWaitFrontEnd front_end;
  Machine machine(front_end);
  ScreenToolkit toolkit(machine, {});
  for (auto _ : state) {
    toolkit.OpenWindow(0, 0, 24, 79, 0x1F, 2, 2, 0);
    toolkit.CloseWindow();
    benchmark::DoNotOptimize(machine.video().bytes().data());
  }
}
BENCHMARK(BM_FullScreenWindowOpenAndClose);

}  // namespace
