#pragma once

// What every fuzz harness shares: reading the fuzz input, a front end whose
// clock moves one tick per idle and whose keys come from the input, a
// scratch directory, and a way to report a broken promise as a crash.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "machine/clock.h"
#include "machine/keyboard.h"
#include "machine/machine.h"

namespace korindel::fuzz {

// A promise the code under test broke: libFuzzer sees the abort and keeps
// the input.
inline void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at each '\n': one string a line.
inline std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

// Takes bytes off the front of the input; past its end every byte is 0.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t Byte() {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
  }
  std::string_view Bytes(std::size_t count) {
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(taken.size());
    return taken;
  }
  std::string_view Rest() const { return bytes_; }

 private:
  std::string_view bytes_;
};

// The program asked for a key after the harness's last one.
struct KeysUsedUp {};

// A front end that never blocks: each idle moves the virtual clock one tick,
// and the program gets the harness's keys one at a time when it asks. More
// idles than the harness allows is a hang.
class FuzzFrontEnd final : public platform::FrontEnd {
 public:
  explicit FuzzFrontEnd(double start_seconds = 12 * 3600.0) : clock_(start_seconds) {}

  const platform::Clock& clock() const override { return clock_; }
  void Idle(platform::Machine& /*machine*/) override {
    Require(++idles_ <= idle_limit_, "the program waits longer than its input can last");
    clock_.Advance(1.0 / platform::kTicksPerSecond);
  }
  void KeyQueueEmpty(platform::Machine& machine) override {
    if (on_key_wait_) on_key_wait_(machine);
    if (keys_.empty()) throw KeysUsedUp{};
    machine.keys().Push(keys_.front());
    keys_.pop_front();
  }

  void Press(platform::KeyPress key) { keys_.push_back(key); }
  // Heard each time the program finds the key queue empty.
  void OnKeyWait(std::function<void(const platform::Machine&)> look) {
    on_key_wait_ = std::move(look);
  }
  void set_idle_limit(long long limit) { idle_limit_ = limit; }
  long long idles() const { return idles_; }

 private:
  platform::VirtualClock clock_;
  std::deque<platform::KeyPress> keys_;
  std::function<void(const platform::Machine&)> on_key_wait_;
  long long idles_ = 0;
  long long idle_limit_ = 1 << 20;
};

// A directory of the fuzz process's own, emptied for each input.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(std::string_view purpose)
      : path_(std::filesystem::temp_directory_path() /
              ("korindel-fuzz-" + std::string(purpose) + "-" + std::to_string(::getpid()))) {
    Empty();
  }
  ~ScratchDirectory() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  void Empty() const {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace korindel::fuzz
