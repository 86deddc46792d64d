#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "machine/machine.h"

namespace korindel::tables {

// A tune or a picture of the game, taken from the game's own tables and
// drawn or played the way the game does, so that it can be compared with
// an interpreter of the PC's BASIC.
struct GameTable {
  enum class Kind { kPicture, kTune };

  std::string_view name;
  Kind kind = Kind::kPicture;
  std::string_view about;
  // Pictures: draws it on a fresh machine as the chapter does.
  void (*draw)(platform::Machine& machine) = nullptr;
  // Tunes: the strings of the music language, in the order they are played.
  std::vector<std::string> (*strings)() = nullptr;
  // Pictures: the share of coloured pixels that must agree, when not all.
  double agreement = 1.0;
};

std::span<const GameTable> GameTables();
const GameTable* FindTable(std::string_view name);

// The BASIC program an interpreter is given: a header of comments, then
// for a picture every statement the drawing made (texts as comments that
// name their cells), for a tune one PLAY statement a string.
std::string Program(const GameTable& table);

// What the virtual PC makes of it: a picture as 200 lines of 320 colour
// digits, a tune as one note a line (Hz, sounding and silent seconds).
std::string Result(const GameTable& table);

}  // namespace korindel::tables
