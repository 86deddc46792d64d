#pragma once

#include <string>
#include <string_view>

namespace korindel::platform {

class Graphics;

// The drawing written down as BASIC graphics statements, one a line, with
// colour numbers as the four-colour mode draws them (above 3 as 3), so that
// an interpreter can draw the same picture. Text the screen prints is noted
// as a comment naming its cells: "' text ROW,COLUMN,LENGTH".
class GraphicsTranscript {
 public:
  void Add(std::string_view statement);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// A DRAW string with every colour number above 3 written as 3.
std::string DrawnColoursOnly(std::string_view macro);

// While one lives, the graphics' primitives are not written down: a DRAW
// string is one statement, not the lines it is made of.
class TranscriptPause {
 public:
  explicit TranscriptPause(Graphics& graphics);
  ~TranscriptPause();
  TranscriptPause(const TranscriptPause&) = delete;
  TranscriptPause& operator=(const TranscriptPause&) = delete;

 private:
  Graphics& graphics_;
  GraphicsTranscript* paused_;
};

}  // namespace korindel::platform
