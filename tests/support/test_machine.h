#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frontends/headless/headless_front_end.h"
#include "machine/clock.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen_text.h"

namespace korindel::testing {

// Thrown when a test's program asks for more than the test prepared for,
// so that a wrong program fails the test instead of hanging it.
class ScriptRanOut : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keys as the keyboard gives them.
inline platform::KeyPress Key(char character) {
  return {.scan = 0, .character = static_cast<std::uint8_t>(character)};
}
inline platform::KeyPress Escape() {
  return {.scan = platform::scan::kEscape, .character = 27};
}
inline platform::KeyPress Enter() {
  return {.scan = platform::scan::kEnter, .character = 13};
}
inline platform::KeyPress Extended(std::uint8_t scan_code) {
  return {.scan = scan_code, .character = 0};
}

// A front end for tests: a virtual clock that moves one tick (1/18.2 s)
// each idle pass, and scripted keys that go into the key queue one at a
// time whenever the program finds it empty.
class TestFrontEnd final : public platform::FrontEnd, private platform::HeadlessDirector {
 public:
  static constexpr long kDefaultIdleLimit = 200000;  // about three hours of ticks

  // The clock is a headless run's, started by the same rule.
  explicit TestFrontEnd(double start_seconds = 12 * 3600.0) : headless_(start_seconds, this) {}

  const platform::Clock& clock() const override { return headless_.clock(); }
  platform::VirtualClock& virtual_clock() { return headless_.virtual_clock(); }

  void Idle(platform::Machine& machine) override {
    if (++idles_ > idle_limit_) {
      throw ScriptRanOut("the program waited " + std::to_string(idle_limit_) +
                         " idle passes without finishing");
    }
    headless_.Idle(machine);
  }

  void KeyQueueEmpty(platform::Machine& machine) override { headless_.KeyQueueEmpty(machine); }

  void Press(platform::KeyPress key) { keys_.push_back(key); }
  void Press(std::initializer_list<platform::KeyPress> keys) {
    for (const auto& key : keys) Press(key);
  }
  void Type(std::string_view text) {
    for (const char character : text) Press(Key(character));
  }

  // Called whenever the program finds the key queue empty, before the next
  // scripted key goes in: a test looks at the screen the player sees then.
  void OnKeyWait(std::function<void(const platform::Machine&)> look) {
    on_key_wait_ = std::move(look);
  }

  // Called at every idle pass and every key wait, before OnKeyWait's look:
  // a test can note what the screen showed while a tune or a pause ran.
  void OnEveryWait(std::function<void(const platform::Machine&)> look) {
    on_every_wait_ = std::move(look);
  }

  std::size_t keys_left() const { return keys_.size(); }
  long idles() const { return idles_; }
  void set_idle_limit(long limit) { idle_limit_ = limit; }

 private:
  void Tick(platform::Machine& machine) override {
    if (on_every_wait_) on_every_wait_(machine);
  }
  void KeysWanted(platform::Machine& machine) override {
    if (on_every_wait_) on_every_wait_(machine);
    if (on_key_wait_) on_key_wait_(machine);
    if (keys_.empty()) throw ScriptRanOut("the program asked for a key after the test's keys");
    machine.keys().Push(keys_.front());
    keys_.pop_front();
  }

  platform::HeadlessFrontEnd headless_;
  std::deque<platform::KeyPress> keys_;
  std::function<void(const platform::Machine&)> on_key_wait_;
  std::function<void(const platform::Machine&)> on_every_wait_;
  long idles_ = 0;
  long idle_limit_ = kDefaultIdleLimit;
};

// A machine on the test front end, with helpers to read the screen.
struct TestMachine {
  explicit TestMachine(double start_seconds = 12 * 3600.0) : front_end(start_seconds) {}

  platform::VideoMemory& video() { return machine.video(); }
  // A row's text (0-based), or part of it.
  std::string Row(int row) const { return platform::ScreenRow(machine.video(), row); }
  std::string Text(int row, int column, int length) const {
    return Row(row).substr(static_cast<std::size_t>(column), static_cast<std::size_t>(length));
  }

  TestFrontEnd front_end;
  platform::Machine machine{front_end};
};

}  // namespace korindel::testing
