/*
 * Keeps keys in a ring: with head_ at 14 and count_ at 2, the next key goes into slot 1.
 */
#include "machine/keyboard.h"

namespace korindel::platform {

bool KeyQueue::Push(KeyPress key) {
  if (count_ == kCapacity) return false;
  keys_[(head_ + count_) % kCapacity] = key;
  ++count_;
  // Refused keys are not heard.
  if (listener_) listener_(key);
  return true;
}

std::optional<KeyPress> KeyQueue::Pop() {
  if (count_ == 0) return std::nullopt;
  const KeyPress key = keys_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return key;
}

}  // namespace korindel::platform
