#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace korindel::platform {

// One key as the PC's keyboard service gives it: the scan code and the
// character; character 0 marks an extended key (arrows, function keys).
struct KeyPress {
  std::uint8_t scan = 0;
  std::uint8_t character = 0;
  bool extended() const { return character == 0; }
  // scan × 256 + character, as the toolkit's key read returns it.
  int code() const { return scan * 256 + character; }
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// Scan codes of the keys the programs ask for.
namespace scan {
inline constexpr std::uint8_t kEscape = 1;
inline constexpr std::uint8_t kBackspace = 14;
inline constexpr std::uint8_t kTab = 15;
inline constexpr std::uint8_t kEnter = 28;
inline constexpr std::uint8_t kSpace = 57;
inline constexpr std::uint8_t kF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
}  // namespace scan

// Characters of the keys the programs ask for by character, whatever key
// of the keyboard gave them.
namespace character {
inline constexpr std::uint8_t kEscape = 27;
}  // namespace character

// The BIOS key buffer: first in, first out, 15 keys; a key typed into a
// full buffer is lost, as on the PC.
class KeyQueue {
 public:
  static constexpr std::size_t kCapacity = 15;

  bool Push(KeyPress key);
  std::optional<KeyPress> Pop();
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  void Clear() { head_ = count_ = 0; }
  // Hears each key the buffer takes (a sitting's recorder listens here).
  void set_listener(std::function<void(KeyPress)> listener) { listener_ = std::move(listener); }

 private:
  std::array<KeyPress, kCapacity> keys_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  std::function<void(KeyPress)> listener_;
};

}  // namespace korindel::platform
