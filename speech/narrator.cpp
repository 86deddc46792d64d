#include "speech/narrator.h"

#include <algorithm>

#include "machine/screen_text.h"
#include "speech/spoken_text.h"

namespace korindel::platform {
namespace {

bool StartsWith(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && text.substr(0, start.size()) == start;
}

// What of a row's pieces the ear has not heard: a piece seen before is
// left out; a piece that grew (a typed letter) says only what was added;
// one that shrank (a rubbed-out letter) says nothing.
std::vector<std::string> NewInRow(std::vector<std::string> heard,
                                  const std::vector<std::string>& now) {
  std::vector<std::string> fresh;
  for (const std::string& piece : now) {
    const auto same = std::find(heard.begin(), heard.end(), piece);
    if (same != heard.end()) {
      heard.erase(same);
      continue;
    }
    const auto grown = std::find_if(heard.begin(), heard.end(), [&](const std::string& old) {
      return StartsWith(piece, old) || StartsWith(old, piece);
    });
    if (grown == heard.end()) {
      fresh.push_back(piece);
      continue;
    }
    if (piece.size() > grown->size()) fresh.push_back(piece.substr(grown->size()));
    heard.erase(grown);
  }
  return fresh;
}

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
  KeyPressed();
  read_all_next_ = true;
  looked_at_generation_ = ~std::uint64_t{0};
}

void Narrator::KeyWanted(const VideoMemory& video) {
  if (!on_) return;
  // Polling loops ask many times a tick: read the screen only when it changed.
  if (video.generation() != looked_at_generation_) {
    looked_at_generation_ = video.generation();
    KeyWanted(RowsOf(video));
  }
  Pump();
}

void Narrator::Waiting(const VideoMemory& video, double clock_s) {
  if (!on_) return;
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

void Narrator::KeyWanted(const ScreenRows& rows) {
  if (!on_) return;
  if (read_all_next_) heard_.clear();
  read_all_next_ = false;
  heard_.resize(std::max(heard_.size(), rows.size()));
  moving_.resize(heard_.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    std::vector<std::string> pieces = ReadablePieces(rows[row]);
    if (pieces != heard_[row]) moving_[row] = !key_since_look_ && !heard_[row].empty();
    std::vector<std::string> fresh = NewInRow(heard_[row], pieces);
    if (moving_[row]) {
      for (std::string& piece : fresh) piece = WithoutListNumber(piece);
    }
    std::string line = SaidAloud(fresh);
    heard_[row] = std::move(pieces);
    if (!line.empty()) Queue(static_cast<int>(row), std::move(line));
  }
  key_since_look_ = false;
  Pump();
}

void Narrator::Queue(int row, std::string text) {
  const auto same_row = std::find_if(waiting_.begin(), waiting_.end(),
                                     [&](const Line& line) { return line.row == row; });
  if (same_row != waiting_.end()) {
    same_row->text = std::move(text);
    return;
  }
  waiting_.push_back({row, std::move(text)});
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
  KeyPressed();
  read_all_next_ = true;
  KeyWanted(rows);
}

void Narrator::Pump() {
  while (!waiting_.empty() && !engine_.Speaking()) {
    engine_.Say(waiting_.front().text);
    waiting_.pop_front();
  }
}

}  // namespace korindel::platform
