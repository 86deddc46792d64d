#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "launcher/field_keys.h"
#include "machine/machine.h"
#include "machine/text_output.h"

namespace korindel::launcher {

struct EditedField {
  std::string text;  // exactly the field's width, trailing spaces included
  FieldExit exit;
};

// The launcher's one-line entry field, edited in place at the cursor: a
// default the first printable key clears, overwrite and insert, Backspace,
// Del, Left and Right; F1 asks for help; Enter, Up, Down, Home, End and ESC
// end it. What each key does is in field_keys.h; this draws it.
class FieldEditor {
 public:
  FieldEditor(platform::Machine& machine, platform::TextOutput& text, std::function<void()> help)
      : machine_(machine), text_(text), help_(std::move(help)) {}

  EditedField Edit(int width, std::string_view default_text);

 private:
  platform::Machine& machine_;
  platform::TextOutput& text_;
  std::function<void()> help_;
};

}  // namespace korindel::launcher
