/*
 * Turns changes between successive looks at the screen into lines for a speech engine. A look
 * compares each row's readable pieces with those remembered in rows_, words the difference, joins
 * wrapped sentences and grid labels, and queues the result. Pump then passes lines on as the
 * engine falls silent, so it has to be called again and again while lines wait. A key press
 * empties the queue and also marks the next look's changes as caused by a key.
 */
#include "speech/narrator.h"

#include <algorithm>

#include "machine/screen_text.h"
#include "speech/grid_labels.h"
#include "speech/row_changes.h"
#include "speech/spoken_text.h"

namespace korindel::platform {
namespace {

// Pieces that come out empty are skipped before the comma is added, so "A", "", "B" gives "A, B"
// if the others are unchanged.
std::string SaidAloud(const std::vector<std::string>& pieces) {
  std::string line;
  for (const std::string& piece : pieces) {
    const std::string spoken = ForTheEar(piece);
    if (spoken.empty()) continue;
    if (!line.empty()) line += ", ";
    line += spoken;
  }
  return line;
}

}  // namespace

Narrator::ScreenRows Narrator::RowsOf(const VideoMemory& video) {
  ScreenRows rows;
  for (int row = 0; row < VideoMemory::kRows; ++row) rows.push_back(ScreenRow(video, row));
  return rows;
}

void Narrator::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  // Runs when turning on as well, so no change at the next look is taken for a row moving by
  // itself.
  KeyPressed();
  read_all_next_ = true;
  // All ones stands for "no screen looked at", so the next look happens even if the screen has not
  // changed since.
  looked_at_generation_ = ~std::uint64_t{0};
}

void Narrator::KeyWanted(const VideoMemory& video) {
  if (!on_) return;
  // Polling loops ask many times a tick: read the screen only when it changed.
  if (video.generation() != looked_at_generation_) {
    looked_at_generation_ = video.generation();
    KeyWanted(RowsOf(video), video.cursor().row);
  }
  Pump();
}

void Narrator::Waiting(const VideoMemory& video, double clock_s) {
  if (!on_) return;
  // With kStill_s at 1.0, a screen that changed at 10.0 is left alone at 10.5 and looked at from
  // 11.0 on, once, because that look records its generation.
  const std::uint64_t generation = video.generation();
  // A clock that went back has passed midnight: count the stillness from there.
  if (generation != watched_generation_ || clock_s < changed_at_s_) {
    watched_generation_ = generation;
    changed_at_s_ = clock_s;
  } else if (generation != looked_at_generation_ && clock_s - changed_at_s_ >= kStill_s) {
    KeyWanted(video);
    return;
  }
  Pump();
}

void Narrator::KeyWanted(const ScreenRows& rows, int typing_row) {
  if (!on_) return;
  // With nothing remembered every piece counts as new, and covered text is forgotten too.
  if (read_all_next_) rows_.clear();
  read_all_next_ = false;
  // Grows but never shrinks, so rows_[row] below exists for each row given.
  rows_.resize(std::max(rows_.size(), rows.size()));
  std::vector<Line> lines;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    RowSeen& seen = rows_[row];
    std::string shown = ShownText(rows[row]);
    std::vector<std::string> pieces = ReadablePieces(rows[row]);
    if (pieces != seen.pieces) {
      const bool typing = typing_row == kAnyRow || typing_row == static_cast<int>(row);
      std::string line = WhatChanged(seen, shown, pieces, typing);
      // Both rows must be a single piece said whole and lie directly below one another. last_row
      // moves down with each joined row, so a sentence over rows 3, 4 and 5 stays one line, queued
      // under row 3.
      if (!line.empty()) {
        // A paragraph's wrapped lines are said as the sentences they make.
        const bool goes_on = !lines.empty() && lines.back().last_row + 1 == static_cast<int>(row) &&
                             lines.back().whole && seen.whole &&
                             SentenceGoesOn(lines.back().text, line);
        if (goes_on) {
          lines.back().text += " " + line;
          lines.back().last_row = static_cast<int>(row);
        } else {
          lines.push_back(
              {static_cast<int>(row), static_cast<int>(row), std::move(line), seen.whole});
        }
      }
    }
    // Stored only now, because WhatChanged needs the row's old text and pieces to compare with.
    seen.shown = std::move(shown);
    seen.pieces = std::move(pieces);
  }
  NameGridLabels(lines);
  for (Line& line : lines) Queue(std::move(line));
  // Cleared after all rows are compared; a row that changes before the next key then counts as
  // moving.
  key_since_look_ = false;
  Pump();
}

std::string Narrator::WhatChanged(RowSeen& seen, std::string_view shown,
                                  const std::vector<std::string>& pieces, bool typing_row) const {
  // Updates the flags and covered list in seen but leaves its text and pieces to the caller. An
  // empty result means there is nothing to say.
  seen.whole = false;
  // A row that changes with no key pressed between two looks moves by itself.
  seen.moving = !key_since_look_ && !seen.pieces.empty();
  // A blanked row forgets what it covered, so text that returns to it later is said again.
  if (pieces.empty()) {
    seen.covered.clear();
    return {};
  }
  // A window closed over it: what shows again was heard already.
  const auto uncovered = std::find(seen.covered.begin(), seen.covered.end(), pieces);
  if (!seen.moving && uncovered != seen.covered.end()) {
    // Drops the match and everything newer: with A then B covered and C showing, A's return means
    // both B and C have gone.
    seen.covered.erase(uncovered, seen.covered.end());
    return {};
  }
  // What a moving line showed is gone, not covered: it is said when it comes again.
  if (seen.moving) seen.covered.clear();
  if (!seen.pieces.empty() && !seen.moving) {
    // At most kCoveredKept (8) entries stay; the oldest makes room.
    if (seen.covered.size() == kCoveredKept) seen.covered.erase(seen.covered.begin());
    seen.covered.push_back(seen.pieces);
  }
  // Needs earlier text in the row to tell the typed part from the prompt; without it, or when
  // TypedInto finds nothing, the fresh pieces are said instead.
  if (key_since_look_ && typing_row && !seen.pieces.empty()) {
    if (const auto typed = TypedInto(seen.shown, shown)) return ForTheEar(*typed);
  }
  std::vector<std::string> fresh = FreshPieces(seen.pieces, pieces);
  // Only a row consisting of one piece, and that piece new, may be joined to a neighbouring row's
  // sentence.
  seen.whole = fresh.size() == 1 && pieces.size() == 1;
  if (seen.moving) {
    for (std::string& piece : fresh) piece = WithoutListNumber(piece);
  }
  return SaidAloud(fresh);
}

// The letters along a grid's top name its columns, the lone numbers down its
// side (three rows or more, one label a row) its rows: one line for both
// when they come together, not a label at a time.
void Narrator::NameGridLabels(std::vector<Line>& lines) {
  // For "A, B, C" followed by lines "1", "2", "3", the first becomes "Columns A to C"; the three
  // lone labels then form a run from first to end and are added as ", rows 1 to 3". A run of two
  // is too short, so each of its lines is kept as it is.
  constexpr std::size_t kFewestRows = 3;
  std::vector<Line> named;
  bool columns_named_last = false;
  for (std::size_t first = 0; first < lines.size();) {
    std::size_t end = first + 1;
    while (end < lines.size() && LoneLabel(lines[end - 1].text) &&
           CountsOn(lines[end - 1].text, lines[end].text)) {
      ++end;
    }
    if (end - first >= kFewestRows) {
      const std::string rows = "rows " + lines[first].text + " to " + lines[end - 1].text;
      if (columns_named_last) {
        named.back().text += ", " + rows;
      } else {
        named.push_back(lines[first]);
        // Without columns just before it, the run opens its own line, so "rows" gets its capital.
        named.back().text = "R" + rows.substr(1);
      }
      named.back().last_row = lines[end - 1].last_row;
      named.back().whole = false;
      columns_named_last = false;
      first = end;
      continue;
    }
    const std::optional<LabelRun> columns = CountedAlong(lines[first].text);
    if (columns) lines[first].text = "Columns " + columns->first + " to " + columns->last;
    columns_named_last = columns.has_value();
    named.push_back(std::move(lines[first]));
    ++first;
  }
  lines = std::move(named);
}

void Narrator::Queue(Line line) {
  // A newer version takes the old one's place in the queue and so keeps its turn. Lines are
  // matched by their first row only.
  const auto same_row = std::find_if(waiting_.begin(), waiting_.end(),
                                     [&](const Line& waiting) { return waiting.row == line.row; });
  if (same_row != waiting_.end()) {
    *same_row = std::move(line);
    return;
  }
  waiting_.push_back(std::move(line));
}

void Narrator::Describe(std::string_view words) {
  if (!on_) return;
  std::string line = ForTheEar(words);
  if (line.empty()) return;
  // Pushed directly rather than through Queue: descriptions share kPictureRow, and a second would
  // replace the first.
  waiting_.push_back({kPictureRow, kPictureRow, std::move(line), false});
  Pump();
}

void Narrator::KeyPressed() {
  key_since_look_ = true;
  waiting_.clear();
  engine_.Stop();
}

void Narrator::Repeat(const VideoMemory& video) {
  Repeat(RowsOf(video));
}

void Narrator::Repeat(const ScreenRows& rows) {
  if (!on_) return;
  // Silences the old reading first, or its remaining lines would be mixed with the new one.
  KeyPressed();
  read_all_next_ = true;
  // The typing row can be left out, since forgotten rows have no earlier text to type into.
  KeyWanted(rows);
}

void Narrator::Pump() {
  // An engine that reports Speaking right after Say gets one line at a time; the rest stay here,
  // where a newer version or a key can still replace or drop them.
  while (!waiting_.empty() && !engine_.Speaking()) {
    engine_.Say(waiting_.front().text);
    waiting_.pop_front();
  }
}

}  // namespace korindel::platform
