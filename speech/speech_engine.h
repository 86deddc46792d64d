#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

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

// A voice that writes what it would say, one line each, and takes no time:
// a headless run's speech log.
class WrittenSpeech final : public SpeechEngine {
 public:
  explicit WrittenSpeech(std::function<void(std::string_view)> write) : write_(std::move(write)) {}
  void Say(std::string_view line) override { write_(std::string(line) + "\n"); }
  void Stop() override {}
  bool Speaking() const override { return false; }

 private:
  std::function<void(std::string_view)> write_;
};

}  // namespace korindel::platform
