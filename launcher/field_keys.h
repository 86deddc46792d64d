#pragma once

#include <string>
#include <string_view>

#include "machine/keyboard.h"

namespace korindel::launcher {

// How a field was left, besides Enter: the keys the caller may look at.
struct FieldExit {
  bool escape = false;
  bool up = false;
  bool down = false;
  bool home = false;
  bool end = false;
};

// What a key does in the entry field.
enum class FieldKey {
  kNothing,
  kHelp,
  kLeave,  // Enter, ESC and the cursor keys that end the field
  kRight,
  kLeft,
  kDelete,
  kToggleInsert,
  kBackspace,
  kType,
};

struct FieldKeyRule {
  FieldKey does = FieldKey::kNothing;
  bool FieldExit::*flag = nullptr;  // the flag a leaving key sets, if any
};

// The key policy of the field, from the key alone.
FieldKeyRule RuleFor(platform::KeyPress key);

// The field's text and the cell under the cursor (from 1), changed by the
// keys with no screen in sight: the editor draws what each change needs.
class FieldText {
 public:
  FieldText(int width, std::string_view default_text);

  const std::string& text() const { return text_; }
  int width() const { return static_cast<int>(text_.size()); }
  int position() const { return position_; }

  bool MoveRight();  // false at the last cell
  bool MoveLeft();   // false at the first cell
  void Delete();     // the rest moves left, a space comes in at the end
  void ToggleInsert() { insert_ = !insert_; }
  bool Backspace();  // false at the first cell
  void Clear();

  enum class Typing { kOverwritten, kOverwroteTheDefault, kInserted, kRefused };
  Typing Type(char typed);

 private:
  std::size_t index() const { return static_cast<std::size_t>(position_ - 1); }

  std::string text_;
  int position_ = 1;
  bool insert_ = false;
  bool first_key_taken_ = false;
};

}  // namespace korindel::launcher
