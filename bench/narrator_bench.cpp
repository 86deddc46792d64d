// Figures of reading aloud: the narrator's look at a changed screen, the
// voice's time from a line to its first samples, its speed against real
// time, and the memory the loaded voice takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "frontends/headless/headless_front_end.h"
#include "machine/machine.h"
#include "machine/text_output.h"
#include "speech/espeak/espeak_voice.h"
#include "speech/narrator.h"

namespace korindel::platform {
namespace {

// Resident memory of this process, in KiB.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
  }
  return 0;
}

class NoVoice final : public SpeechEngine {
 public:
  void Say(std::string_view line) override { benchmark::DoNotOptimize(line.size()); }
  void Stop() override {}
  bool Speaking() const override { return false; }
};

// A screen of story text changes, then the program wants a key.
void BM_NarratorReadsAChangedScreen(benchmark::State& state) {
  HeadlessFrontEnd front_end;
  Machine machine(front_end);
  if (state.range(0) == 1) machine.video().SetMode(VideoMode::kGraphics320);
  TextOutput text(machine);
  NoVoice voice;
  Narrator narrator(voice, true);
  int page = 0;
  for (auto _ : state) {
    state.PauseTiming();
    text.Cls();
    for (int row = 1; row <= 12; ++row) {
      text.Locate(row * 2 - 1, 1);
      text.Print("Page " + std::to_string(page) +
                 ": Cash \x9c"
                 "12000  E=Examine  <RETURN>");
    }
    ++page;
    state.ResumeTiming();
    narrator.KeyWanted(machine.video());
  }
  state.SetLabel(state.range(0) == 1 ? "graphics screen" : "text screen");
}
BENCHMARK(BM_NarratorReadsAChangedScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From a line handed to the voice to its first samples ready for the card.
void BM_VoiceLineToFirstSamples(benchmark::State& state) {
  EspeakVoice voice;
  std::vector<std::int16_t> out(64);
  for (auto _ : state) {
    voice.Say("Please type in your Name");
    bool heard = false;
    while (!heard) {
      std::fill(out.begin(), out.end(), 0);
      voice.AddInto(out, 44100, 1.0, 32000);
      for (const std::int16_t s : out) heard = heard || s != 0;
    }
    state.PauseTiming();
    voice.Stop();
    voice.TakeAllSamples();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_VoiceLineToFirstSamples)->Unit(benchmark::kMillisecond)->UseRealTime();

// A line made into samples (on the voice's own thread, so the time is the
// wall clock's) against the seconds of speech it makes.
void BM_VoiceAgainstRealTime(benchmark::State& state) {
  EspeakVoice voice;
  double spoken_s = 0.0;
  for (auto _ : state) {
    voice.Say("Please type in your Name");
    spoken_s += static_cast<double>(voice.TakeAllSamples().size()) / voice.voice_rate_hz();
  }
  state.counters["speech_s_per_line"] = spoken_s / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VoiceAgainstRealTime)->Unit(benchmark::kMillisecond)->UseRealTime();

// The memory the voice takes once loaded and after its first line; run it
// alone (--benchmark_filter=VoiceMemory), as the voice stays loaded once it was.
void BM_VoiceMemory(benchmark::State& state) {
  for (auto _ : state) {
    const long before = ResidentKiB();
    EspeakVoice voice;
    voice.Say("Please type in your Name");
    voice.TakeAllSamples();
    state.counters["voice_KiB"] = static_cast<double>(ResidentKiB() - before);
    state.counters["process_KiB"] = static_cast<double>(ResidentKiB());
  }
}
BENCHMARK(BM_VoiceMemory)->Iterations(1);

}  // namespace
}  // namespace korindel::platform
