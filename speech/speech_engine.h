#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "speech/spoken_length.h"

namespace korindel::platform {

// A voice that says lines of English (UTF-8), one after another.
class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // Says the line after whatever is being said now.
  virtual void Say(std::string_view line) = 0;
  // Silence at once; what was still to be said is forgotten.
  virtual void Stop() = 0;
  // True while a line is being said or waits to be.
  virtual bool Speaking() const = 0;
};

// Sound that a front end adds into the samples it sends to the sound card.
class SampleSource {
 public:
  virtual ~SampleSource() = default;
  // Adds the next samples at rate_hz into out, scaled by gain (0 to 1),
  // each sum kept within ±limit.
  virtual void AddInto(std::span<std::int16_t> out, int rate_hz, double gain,
                       std::int16_t limit) = 0;
  // True while it has sound to add, or will have in a moment.
  virtual bool Sounding() const = 0;
};

// A voice that writes what it would say, one line each: a headless run's
// speech log. Given a clock (seconds), it speaks by it for as long as the
// window's voice would take to say each line; without one it takes no time.
class WrittenSpeech final : public SpeechEngine {
 public:
  explicit WrittenSpeech(std::function<void(std::string_view)> write,
                         std::function<double()> now_s = {})
      : write_(std::move(write)), now_s_(std::move(now_s)) {}
  void Say(std::string_view line) override {
    write_(std::string(line) + "\n");
    if (now_s_) until_s_ = std::max(until_s_, now_s_()) + SpokenLength_s(line);
  }
  void Stop() override {
    if (now_s_) until_s_ = std::min(until_s_, now_s_());
  }
  bool Speaking() const override { return now_s_ && now_s_() < until_s_; }

 private:
  std::function<void(std::string_view)> write_;
  std::function<double()> now_s_;
  double until_s_ = 0.0;
};

}  // namespace korindel::platform
