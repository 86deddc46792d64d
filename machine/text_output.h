#pragma once

#include <cstdint>
#include <string_view>

namespace korindel::platform {

class Machine;

// The screen's ordinary text output at the cursor, as LOCATE, COLOR, PRINT
// and CLS give it: in the text modes characters take the current colours,
// in the graphics mode they are drawn in colour 3 in the 40 x 25 grid. The
// cursor wraps at the last column, and the screen scrolls up at the bottom.
// Rows and columns are 1-based here, as the programs count them.
class TextOutput {
 public:
  explicit TextOutput(Machine& machine) : machine_(machine) {}

  // Puts the cursor at a cell, kept on the screen.
  void Locate(int row, int column);
  void Locate(int row, int column, bool cursor_visible);
  void ShowCursor(bool visible);

  // Foreground 0 to 15 (16 to 31 blink), background 0 to 7.
  void Colour(int foreground, int background);
  std::uint8_t attribute() const { return attribute_; }

  // Writes the text at the cursor and leaves the cursor after it.
  void Print(std::string_view text);
  // The cursor to the start of the next row.
  void NewLine();
  // The whole screen blank in the current colours, the cursor at the top left.
  void Cls();

  int cursor_row() const;
  int cursor_column() const;

 private:
  void PutCharacter(char character);
  void LineFeed();
  void ScrollScreenUp();

  Machine& machine_;
  std::uint8_t attribute_ = 7;  // light grey on black
};

}  // namespace korindel::platform
