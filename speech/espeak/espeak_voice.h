#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "speech/speech_engine.h"

namespace korindel::platform {

// A British English voice that speaks into the game's own sound: lines
// are turned into samples on a thread of their own (far faster than they
// are spoken), and the front end mixes them into what it sends to the
// sound card. The speech library keeps one state for the whole process,
// so there is one voice at a time; it stays loaded once it was.
class EspeakVoice final : public SpeechEngine, public SampleSource {
 public:
  static constexpr int kSlowest_wpm = 80;
  static constexpr int kFastest_wpm = 300;
  static constexpr int kUsual_wpm = 150;  // a little slower than the voice's own 175

  // Throws std::runtime_error when the voice cannot be loaded.
  explicit EspeakVoice(int words_per_minute = kUsual_wpm);
  ~EspeakVoice() override;
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  void Say(std::string_view line) override;
  void Stop() override;
  bool Speaking() const override;
  void AddInto(std::span<std::int16_t> out, int rate_hz, double gain, std::int16_t limit) override;
  bool Sounding() const override { return Speaking(); }

  // The rate of the voice's own samples.
  int voice_rate_hz() const { return voice_rate_hz_; }
  // Waits until every line said so far is turned into samples, then takes
  // them all at the voice's own rate (for tests and measurements).
  std::vector<std::int16_t> TakeAllSamples();

 private:
  struct Callback;  // where the speech library hands its samples over
  // Keeps samples of the line begun after stop number `stops`; false
  // when a Stop came since, and the line is to be cut off.
  bool Keep(const short* samples, int count, std::uint64_t stops);
  void SpeakLines();

  int voice_rate_hz_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> lines_;
  std::deque<std::int16_t> samples_;
  bool synthesizing_ = false;
  bool closing_ = false;
  std::uint64_t stops_ = 0;  // a line begun before the latest Stop is cut off
  double position_ = 0.0;    // between samples_[0] and samples_[1], for resampling
  std::thread speaker_;
};

}  // namespace korindel::platform
