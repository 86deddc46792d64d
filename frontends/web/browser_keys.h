#pragma once

#include <string_view>
#include <vector>

#include "machine/keyboard.h"

namespace korindel::platform::web {

// A key going down in the page, as the browser names it: its key value
// ("a", "£", "Enter", "ArrowUp", "F1"), whether it lies on the number pad,
// and the modifiers held.
struct BrowserKey {
  std::string_view key;
  bool number_pad = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The PC keys it types: a character of any layout as its code page 437
// byte (£ is 156), the keys that type no text by their PC scan codes, Ctrl
// with a letter as its control code. Nothing for a key the game has no use
// for, which the browser then keeps (F11, F12, Ctrl+C and such).
std::vector<KeyPress> KeysForBrowserKey(const BrowserKey& key);

}  // namespace korindel::platform::web
