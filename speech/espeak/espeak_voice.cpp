#include "speech/espeak/espeak_voice.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korindel::platform {

// What one line being spoken tells the library's callback.
struct EspeakVoice::Callback {
  EspeakVoice* voice;
  std::uint64_t stops;

  static int Heard(short* samples, int count, espeak_EVENT* events) {
    const auto* line = static_cast<const Callback*>(events->user_data);
    // Non-zero asks the library to stop this line.
    return line->voice->Keep(samples, count, line->stops) ? 0 : 1;
  }
};

namespace {

constexpr int kBuffer_ms = 100;  // how much the library hands over at a time

// The speech library keeps its state for the whole process, and started a
// second time after it was ended it hangs when ended again: it is started
// once, the first time a voice is wanted, and left to the process's end.
int StartedLibraryRate() {
  static const int rate_hz =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBuffer_ms, nullptr, espeakINITIALIZE_DONT_EXIT);
  return rate_hz;
}

}  // namespace

EspeakVoice::EspeakVoice(int words_per_minute) {
  voice_rate_hz_ = StartedLibraryRate();
  if (voice_rate_hz_ <= 0) throw std::runtime_error("the speech library could not start");
  // "en" is the library's British English (its en-gb).
  if (espeak_SetVoiceByName("en") != EE_OK) {
    throw std::runtime_error("the speech library has no British English voice");
  }
  espeak_SetParameter(espeakRATE, std::clamp(words_per_minute, kSlowest_wpm, kFastest_wpm), 0);
  espeak_SetSynthCallback(&Callback::Heard);
  speaker_ = std::thread([this] { SpeakLines(); });
}

EspeakVoice::~EspeakVoice() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
    ++stops_;
  }
  wake_.notify_all();
  speaker_.join();
}

void EspeakVoice::Say(std::string_view line) {
  {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
  }
  wake_.notify_all();
}

void EspeakVoice::Stop() {
  const std::lock_guard lock(mutex_);
  lines_.clear();
  samples_.clear();
  position_ = 0.0;
  ++stops_;
}

bool EspeakVoice::Speaking() const {
  const std::lock_guard lock(mutex_);
  return synthesizing_ || !lines_.empty() || !samples_.empty();
}

bool EspeakVoice::Keep(const short* samples, int count, std::uint64_t stops) {
  const std::lock_guard lock(mutex_);
  if (stops != stops_) return false;
  if (samples != nullptr && count > 0) samples_.insert(samples_.end(), samples, samples + count);
  return true;
}

void EspeakVoice::SpeakLines() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || !lines_.empty(); });
    if (closing_) return;
    const std::string line = std::move(lines_.front());
    lines_.pop_front();
    Callback callback{this, stops_};
    synthesizing_ = true;
    lock.unlock();
    espeak_Synth(line.c_str(), line.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 &callback);
    lock.lock();
    synthesizing_ = false;
    wake_.notify_all();
  }
}

void EspeakVoice::AddInto(std::span<std::int16_t> out, int rate_hz, double gain,
                          std::int16_t limit) {
  const std::lock_guard lock(mutex_);
  const double step = static_cast<double>(voice_rate_hz_) / rate_hz;
  for (std::int16_t& sample : out) {
    if (samples_.size() < 2) break;
    // Straight lines between the voice's samples, onto the card's rate.
    const double voice = samples_[0] + (samples_[1] - samples_[0]) * position_;
    const double sum = sample + voice * gain;
    sample = static_cast<std::int16_t>(
        std::clamp(std::lround(sum), -static_cast<long>(limit), static_cast<long>(limit)));
    position_ += step;
    const auto used = static_cast<std::size_t>(position_);
    samples_.erase(samples_.begin(),
                   samples_.begin() + static_cast<std::ptrdiff_t>(std::min(used, samples_.size())));
    position_ -= static_cast<double>(used);
  }
  // The last sample of a line is left when nothing follows it.
  if (samples_.size() == 1 && !synthesizing_ && lines_.empty()) samples_.clear();
}

std::vector<std::int16_t> EspeakVoice::TakeAllSamples() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return !synthesizing_ && lines_.empty(); });
  std::vector<std::int16_t> all(samples_.begin(), samples_.end());
  samples_.clear();
  position_ = 0.0;
  return all;
}

}  // namespace korindel::platform
