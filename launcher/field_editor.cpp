/*
 * Edits one line of text in place on the screen until a key ends it. Edit reads a key, lets
 * RuleFor name the action, applies it to a FieldText, which holds the text and the position, and
 * has FieldView bring the screen into line. The caller places the cursor first, since the field is
 * drawn from there.
 */
#include "launcher/field_editor.h"

#include <string>

#include "launcher/field_keys.h"

namespace korindel::launcher {
namespace {

// Where the field is drawn: the row and the column of its first cell.
class FieldView {
 public:
  explicit FieldView(platform::TextOutput& text)
      : text_(text), row_(text.cursor_row()), start_(text.cursor_column()) {}

  // Cells count from 1, so with start_ at 35 cell 4 is column 38.
  void CursorTo(int cell) { text_.Locate(row_, start_ + cell - 1); }

  // The whole field from its first cell, the cursor back at its position.
  void Redraw(const FieldText& field) {
    CursorTo(1);
    text_.Print(field.text());
    CursorTo(field.position());
  }

  void Blank(int cell) {
    CursorTo(cell);
    text_.Print(" ");
    CursorTo(cell);
  }

  void Blank(const FieldText& field) {
    CursorTo(1);
    text_.Print(std::string(static_cast<std::size_t>(field.width()), ' '));
    CursorTo(1);
  }

  // The typed character at the cursor, which then goes where the field says.
  void Typed(char typed, const FieldText& field) {
    text_.Print({&typed, 1});
    CursorTo(field.position());
  }

 private:
  platform::TextOutput& text_;
  int row_;
  int start_;
};

}  // namespace

EditedField FieldEditor::Edit(int width, std::string_view default_text) {
  FieldText field(width, default_text);
  FieldExit exit;

  text_.Colour(0, 3);  // black on cyan
  FieldView view(text_);
  view.Redraw(field);
  text_.ShowCursor(true);

  for (bool leave = false; !leave;) {
    const platform::KeyPress key = machine_.ReadKey();
    const FieldKeyRule rule = RuleFor(key);
    switch (rule.does) {
      case FieldKey::kNothing:
        break;
      case FieldKey::kHelp:
        if (help_) help_();
        break;
      case FieldKey::kLeave:
        // Enter carries no flag, so a field left by it returns with every flag false.
        if (rule.flag != nullptr) exit.*rule.flag = true;
        leave = true;
        break;
      case FieldKey::kRight:
        if (field.MoveRight()) view.CursorTo(field.position());
        break;
      case FieldKey::kLeft:
        if (field.MoveLeft()) view.CursorTo(field.position());
        break;
      case FieldKey::kDelete:
        field.Delete();
        view.Redraw(field);
        break;
      case FieldKey::kToggleInsert:
        field.ToggleInsert();
        break;
      case FieldKey::kBackspace:
        if (field.Backspace()) {
          // Backspace has already stepped left and blanked that cell in the text, so the new
          // position is the one to blank on screen.
          view.Blank(field.position());
        } else {
          machine_.Beep();
        }
        break;
      case FieldKey::kType: {
        const char typed = static_cast<char>(key.character);
        switch (field.Type(typed)) {
          case FieldText::Typing::kRefused:
            machine_.Beep();
            break;
          case FieldText::Typing::kInserted:
            view.Redraw(field);
            break;
          case FieldText::Typing::kOverwroteTheDefault:
            // Type has emptied the whole text, so the default must go from the screen before the
            // character is printed at cell 1.
            view.Blank(field);
            view.Typed(typed, field);
            break;
          case FieldText::Typing::kOverwritten:
            view.Typed(typed, field);
            break;
        }
        break;
      }
    }
  }

  // ESC returns a field of spaces, the same text as an empty field left with Enter; only
  // exit.escape tells them apart.
  if (exit.escape) field.Clear();
  text_.ShowCursor(false);
  view.CursorTo(1);
  text_.Print(field.text());
  text_.Colour(7, 0);
  return {field.text(), exit};
}

}  // namespace korindel::launcher
