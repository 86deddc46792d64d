#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "machine/video_memory.h"
#include "speech/speech_engine.h"

namespace korindel::platform {

// Reads the screen aloud for a child who cannot read it yet. Each time the
// program waits for a key, and when a screen has stood still a moment
// (a title shown for a while), what is new on the screen since the last look
// is said, row by row from the top, rewritten for the ear: a line that
// changed is said whole, as it now reads; a paragraph's wrapped lines run on
// as the sentences they make; what a key typed is said alone, the prompt
// not again; and what shows again when a window closes was heard already.
// A row that changes by itself (a moving menu line) is said once per change,
// as the place it names without its number, and a newer version of it
// replaces one still waiting to be said. A grid's labels counted out
// cell by cell are said by their ends ("Columns A to J, rows 1 to 9"). A key stops the voice at
// once. The narrator only looks: it changes nothing the program sees and never makes the program
// wait.
class Narrator {
 public:
  // The screen as code page 437 text, one string a row from the top.
  using ScreenRows = std::vector<std::string>;

  explicit Narrator(SpeechEngine& engine, bool on = false) : engine_(engine), on_(on) {}

  bool on() const { return on_; }
  // Turned on, it reads the whole screen at the next look; turned off, it
  // falls silent.
  void SetOn(bool on);
  void Toggle() { SetOn(!on_); }

  // The program waits for a key (a blocking read or a poll of an empty queue).
  void KeyWanted(const VideoMemory& video);
  // typing_row is the row of the text cursor, where keys type; kAnyRow
  // when not known.
  static constexpr int kAnyRow = -1;
  void KeyWanted(const ScreenRows& rows, int typing_row = kAnyRow);
  // A pass of waiting at the given clock (seconds): a screen that has not
  // changed for kStill_s is looked at, keys wanted or not.
  void Waiting(const VideoMemory& video, double clock_s);
  static constexpr double kStill_s = 1.0;
  // A key went to the program: the voice stops.
  void KeyPressed();
  // Says what a picture shows (code page 437), after what is waiting.
  void Describe(std::string_view words);
  // Says the screen again from the top.
  void Repeat(const VideoMemory& video);
  void Repeat(const ScreenRows& rows);
  // Hands the next waiting line to the voice when it has finished the last.
  void Pump();
  // Lines still to be handed to the voice.
  std::size_t waiting() const { return waiting_.size(); }
  // Something is being said, or waits to be.
  bool saying() const { return !waiting_.empty() || engine_.Speaking(); }

  static ScreenRows RowsOf(const VideoMemory& video);

 private:
  struct Line {
    int row = 0;
    int last_row = 0;  // a sentence may run on over the rows below
    std::string text;
    bool whole = false;  // the row's one piece, said whole
  };
  // A row as it was at the last look.
  struct RowSeen {
    std::string shown;
    std::vector<std::string> pieces;  // its readable pieces
    // What it showed before, newest last: a window over it that closes
    // shows one of these again.
    std::vector<std::vector<std::string>> covered;
    bool moving = false;  // changed between two looks with no key pressed
    bool whole = false;   // said as its one whole piece at the last change
  };
  static constexpr std::size_t kCoveredKept = 8;
  // The row of what a picture shows: none of the screen's.
  static constexpr int kPictureRow = -1;
  std::string WhatChanged(RowSeen& seen, std::string_view shown,
                          const std::vector<std::string>& pieces, bool typing_row) const;
  void Queue(Line line);
  static void NameGridLabels(std::vector<Line>& lines);

  SpeechEngine& engine_;
  bool on_;
  bool read_all_next_ = true;
  std::uint64_t looked_at_generation_ = ~std::uint64_t{0};
  std::uint64_t watched_generation_ = ~std::uint64_t{0};
  double changed_at_s_ = 0.0;
  std::vector<RowSeen> rows_;
  bool key_since_look_ = true;
  std::deque<Line> waiting_;
};

}  // namespace korindel::platform
