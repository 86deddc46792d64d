/*
 * Cuts BASIC source into pieces and reads them from left to right. Statements splits a line, and
 * an Arguments made on one piece keeps a position that each successful read moves on, so callers
 * must ask for things in the order they are written. A read that does not find what it wants gives
 * false or nullopt, and the caller decides what that means. Both work on views of the caller's
 * text, which must outlive them.
 */
#pragma once

#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/graphics.h"
#include "machine/letter_case.h"

namespace korindel::scene {

// A tiny reader of one statement's arguments: numbers, strings, names and
// punctuation, blanks skipped.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : text_(text) {}

  bool AtEnd() {
    Skip();
    return pos_ >= text_.size();
  }
  bool Accept(char c) {
    Skip();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool AcceptWord(std::string_view word) {
    Skip();
    // Skip never moves past the end, so this subtraction cannot wrap.
    if (text_.size() - pos_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (platform::UpperCase(text_[pos_ + i]) != word[i]) return false;
    }
    const std::size_t after = pos_ + word.size();
    // A letter or digit straight after means a longer word: REMARK is not REM, while STEP( is
    // STEP.
    if (after < text_.size() && std::isalnum(static_cast<unsigned char>(text_[after]))) {
      return false;
    }
    pos_ = after;
    return true;
  }
  std::optional<double> Number() {
    Skip();
    const std::size_t start = pos_;
    if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
    Skip();
    const std::size_t digits = pos_;
    while (pos_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) {
      ++pos_;
    }
    // A sign with no digits after it is given back, so a caller can still take the '-' itself.
    if (pos_ == digits) {
      pos_ = start;
      return std::nullopt;
    }
    std::string number;
    // Drops blanks between sign and digits: - 5 becomes -5.
    for (std::size_t i = start; i < pos_; ++i) {
      if (text_[i] != ' ') number += text_[i];
    }
    return std::stod(number);
  }
  std::optional<int> Integer() {
    const auto n = Number();
    if (!n) return std::nullopt;
    // Rounds to the nearest, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(*n));
  }
  std::optional<std::string> String() {
    Skip();
    if (pos_ >= text_.size() || text_[pos_] != '"') return std::nullopt;
    const std::size_t end = text_.find('"', pos_ + 1);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    std::string s(text_.substr(pos_ + 1, stop - pos_ - 1));
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    return s;
  }
  // Upper case makes names match however they are typed; % and $ stay part of the name, so A and
  // A% differ.
  std::optional<std::string> Name() {
    Skip();
    std::string name;
    while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) ||
                                   text_[pos_] == '%' || text_[pos_] == '$')) {
      name += platform::UpperCase(text_[pos_++]);
    }
    if (name.empty()) return std::nullopt;
    return name;
  }
  // "(x,y)", with an optional STEP before it (relative to the pen).
  std::optional<platform::Point> Coordinates(platform::Point pen) {
    const bool step = AcceptWord("STEP");
    if (!Accept('(')) return std::nullopt;
    const auto x = Integer();
    if (!x || !Accept(',')) return std::nullopt;
    const auto y = Integer();
    if (!y || !Accept(')')) return std::nullopt;
    return step ? platform::Point{pen.x + *x, pen.y + *y} : platform::Point{*x, *y};
  }
  // An optional argument after a comma; nullopt when left out.
  template <typename Read>
  auto Optional(Read read) -> decltype(read()) {
    // A comma with nothing readable after it is still consumed, so in PAINT (5,5),,1 the next call
    // finds the second comma and reads 1.
    if (!Accept(',')) return std::nullopt;
    return read();
  }

 private:
  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Splits a line at ':' outside strings, dropping comments.
inline std::vector<std::string_view> Statements(std::string_view line) {
  std::vector<std::string_view> out;
  bool in_string = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    // A ':' is supplied one place past the end to close the last piece; an empty line thus gives
    // one empty piece.
    const char c = i < line.size() ? line[i] : ':';
    if (c == '"') in_string = !in_string;
    if (in_string) continue;
    if (c == '\'' || c == ':') {
      out.push_back(line.substr(start, i - start));
      start = i + 1;
      if (c == '\'') break;
    }
  }
  return out;
}

// Runs each line of a file's text; stops at the first error, which it
// returns with its line number.
std::string RunNumberedLines(std::string_view text,
                             const std::function<std::string(std::string_view)>& run_line);

}  // namespace korindel::scene
