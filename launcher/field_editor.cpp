#include "launcher/field_editor.h"

#include "platform/keyboard.h"

namespace korindel::launcher {
namespace {

constexpr int kEndOfField = 13;

}  // namespace

EditedField FieldEditor::Edit(int width, std::string_view default_text) {
  if (width < 1) width = 1;
  const std::size_t cells = static_cast<std::size_t>(width);
  std::string buffer = (std::string(default_text) + std::string(cells, ' ')).substr(0, cells);
  FieldExit exit;
  int position = 1;
  bool insert = false;
  bool first_key_taken = false;

  text_.Colour(0, 3);  // black on cyan
  const int row = text_.cursor_row();
  const int start = text_.cursor_column();
  auto cursor_to = [&](int cell) { text_.Locate(row, start + cell - 1); };
  auto redraw = [&] {
    cursor_to(1);
    text_.Print(buffer);
    cursor_to(position);
  };
  redraw();
  text_.ShowCursor(true);

  for (int last_key = 0; last_key != kEndOfField;) {
    const platform::KeyPress key = machine_.ReadKey();
    last_key = key.character;
    const auto index = static_cast<std::size_t>(position - 1);
    if (key.extended()) {
      switch (key.scan) {
        case platform::scan::kF1:
          if (help_) help_();
          last_key = 0;
          break;
        case platform::scan::kUp:
          exit.up = true;
          last_key = kEndOfField;
          break;
        case platform::scan::kDown:
          exit.down = true;
          last_key = kEndOfField;
          break;
        case platform::scan::kHome:
          exit.home = true;
          last_key = kEndOfField;
          break;
        case platform::scan::kEnd:
          exit.end = true;
          last_key = kEndOfField;
          break;
        case platform::scan::kRight:
          if (position < width) cursor_to(++position);
          last_key = 4;
          break;
        case platform::scan::kLeft:
          if (position > 1) cursor_to(--position);
          last_key = 19;
          break;
        case platform::scan::kDelete:
          buffer.erase(index, 1);
          buffer += ' ';
          redraw();
          last_key = 7;
          break;
        case platform::scan::kInsert:
          insert = !insert;
          last_key = 22;
          break;
        default:
          last_key = 0;
          break;
      }
      continue;
    }
    if (key.character == 27) {
      exit.escape = true;
      last_key = kEndOfField;
    } else if (key.character == 8) {
      if (position > 1) {
        --position;
        buffer[index - 1] = ' ';
        cursor_to(position);
        text_.Print(" ");
        cursor_to(position);
      } else {
        machine_.Beep();
      }
    } else if (key.character >= 32) {
      const char typed = static_cast<char>(key.character);
      if (!insert) {
        if (position == 1 && !first_key_taken) {
          buffer.assign(cells, ' ');
          redraw();
        }
        first_key_taken = true;
        buffer[index] = typed;
        text_.Print({&typed, 1});
        if (position < width) {
          ++position;
        }
        cursor_to(position);
      } else if (position < width) {
        buffer.insert(index, 1, typed);
        buffer.resize(cells);
        ++position;
        redraw();
      } else {
        machine_.Beep();
      }
    }
  }

  if (exit.escape) buffer.assign(cells, ' ');
  text_.ShowCursor(false);
  cursor_to(1);
  text_.Print(buffer);
  text_.Colour(7, 0);
  return {buffer, exit};
}

}  // namespace korindel::launcher
