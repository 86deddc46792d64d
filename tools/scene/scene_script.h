#pragma once

#include <map>
#include <string>
#include <string_view>

#include "machine/graphics.h"
#include "machine/video_memory.h"

namespace korindel::scene {

// Runs a list of BASIC graphics statements with literal arguments on the
// virtual PC's screen: SCREEN, COLOR, PSET, PRESET, LINE (B, BF), CIRCLE,
// PAINT, DRAW, VIEW, DIM, GET, PUT, LOCATE and PRINT, one or more a line
// (split by ':'); ' and REM start comments.
class SceneScript {
 public:
  SceneScript() : graphics_(video_) { graphics_.EnterMode(); }

  // Runs one line; returns an error message, empty when it ran.
  std::string RunLine(std::string_view line);
  // Runs a whole file's text; stops at the first error, which it returns
  // with its line number.
  std::string Run(std::string_view text);

  // The screen as 200 lines of 320 colour digits.
  std::string PixelDump() const;

  const platform::VideoMemory& video() const { return video_; }

 private:
  std::string RunStatement(std::string_view statement);

  platform::VideoMemory video_;
  platform::Graphics graphics_;
  std::map<std::string, platform::Image> arrays_;
  int text_row_ = 1;
  int text_column_ = 1;
};

// A screen as 200 lines of 320 colour digits.
std::string PixelDump(const platform::VideoMemory& video);

}  // namespace korindel::scene
