#include "tools/scene/scene_script.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/draw_macro.h"

namespace korindel::scene {
namespace {

using platform::Point;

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
    if (text_.size() - pos_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (std::toupper(static_cast<unsigned char>(text_[pos_ + i])) != word[i]) return false;
    }
    const std::size_t after = pos_ + word.size();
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
    if (pos_ == digits) {
      pos_ = start;
      return std::nullopt;
    }
    std::string number;
    for (std::size_t i = start; i < pos_; ++i) {
      if (text_[i] != ' ') number += text_[i];
    }
    return std::stod(number);
  }
  std::optional<int> Integer() {
    const auto n = Number();
    if (!n) return std::nullopt;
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
  std::optional<std::string> Name() {
    Skip();
    std::string name;
    while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) ||
                                   text_[pos_] == '%' || text_[pos_] == '$')) {
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_++])));
    }
    if (name.empty()) return std::nullopt;
    return name;
  }
  // "(x,y)", with an optional STEP before it (relative to the pen).
  std::optional<Point> Coordinates(Point pen) {
    const bool step = AcceptWord("STEP");
    if (!Accept('(')) return std::nullopt;
    const auto x = Integer();
    if (!x || !Accept(',')) return std::nullopt;
    const auto y = Integer();
    if (!y || !Accept(')')) return std::nullopt;
    return step ? Point{pen.x + *x, pen.y + *y} : Point{*x, *y};
  }
  // An optional argument after a comma; nullopt when left out.
  template <typename Read>
  auto Optional(Read read) -> decltype(read()) {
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
std::vector<std::string_view> Statements(std::string_view line) {
  std::vector<std::string_view> out;
  bool in_string = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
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

}  // namespace

std::string SceneScript::RunStatement(std::string_view statement) {
  Arguments args(statement);
  if (args.AtEnd() || args.AcceptWord("REM")) return {};
  const auto keyword = args.Name();
  if (!keyword) return "no statement";
  const std::string& k = *keyword;
  auto bad = [&] { return "cannot read the arguments of " + k; };
  const Point pen = graphics_.pen();

  if (k == "SCREEN") {
    if (args.Integer() != 1) return "only SCREEN 1 is known";
    graphics_.EnterMode();
  } else if (k == "COLOR") {
    if (const auto background = args.Integer()) graphics_.SetBackground(*background);
    if (const auto palette = args.Optional([&] { return args.Integer(); })) {
      graphics_.SetPalette(*palette);
    }
  } else if (k == "PSET" || k == "PRESET") {
    const auto p = args.Coordinates(pen);
    if (!p) return bad();
    const auto colour = args.Optional([&] { return args.Integer(); });
    graphics_.Pset(*p, colour.value_or(k == "PSET" ? 3 : 0));
  } else if (k == "LINE") {
    Point from = pen;
    if (!args.Accept('-')) {
      const auto p = args.Coordinates(pen);
      if (!p || !args.Accept('-')) return bad();
      from = *p;
    }
    const auto to = args.Coordinates(from);
    if (!to) return bad();
    int colour = 3;
    std::string style;
    if (args.Accept(',')) {
      colour = args.Integer().value_or(3);
      if (args.Accept(',')) style = args.Name().value_or("");
    }
    if (style == "B") {
      graphics_.Box(from, *to, colour);
    } else if (style == "BF") {
      graphics_.FilledBox(from, *to, colour);
    } else if (style.empty()) {
      graphics_.Line(from, *to, colour);
    } else {
      return bad();
    }
  } else if (k == "CIRCLE") {
    const auto centre = args.Coordinates(pen);
    if (!centre || !args.Accept(',')) return bad();
    const auto radius = args.Number();
    if (!radius) return bad();
    std::optional<double> colour, start, end, aspect;
    if (args.Accept(',')) {
      colour = args.Number();
      if (args.Accept(',')) {
        start = args.Number();
        if (args.Accept(',')) {
          end = args.Number();
          if (args.Accept(',')) aspect = args.Number();
        }
      }
    }
    std::optional<platform::ArcAngles> arc;
    if (start || end) {
      arc = platform::ArcAngles{start.value_or(0.0), end.value_or(2.0 * 3.14159265358979)};
    }
    graphics_.Circle(*centre, *radius, static_cast<int>(colour.value_or(3)), arc, aspect);
  } else if (k == "PAINT") {
    const auto seed = args.Coordinates(pen);
    if (!seed) return bad();
    const int fill = args.Optional([&] { return args.Integer(); }).value_or(3);
    const int border = args.Optional([&] { return args.Integer(); }).value_or(fill);
    graphics_.Paint(*seed, fill, border);
  } else if (k == "DRAW") {
    const auto macro = args.String();
    if (!macro) return bad();
    platform::Draw(graphics_, *macro);
  } else if (k == "VIEW") {
    if (args.AtEnd()) {
      graphics_.CancelViewport();
      return {};
    }
    const auto a = args.Coordinates({0, 0});
    if (!a || !args.Accept('-')) return bad();
    const auto b = args.Coordinates({0, 0});
    if (!b) return bad();
    const auto fill = args.Optional([&] { return args.Integer(); });
    const auto border = args.Optional([&] { return args.Integer(); });
    graphics_.SetViewport(*a, *b, fill, border);
  } else if (k == "DIM") {
    const auto name = args.Name();
    if (!name) return bad();
    if (args.Accept('(')) {
      if (!args.Integer() || !args.Accept(')')) return bad();
    }
    arrays_[*name];
  } else if (k == "GET") {
    const auto a = args.Coordinates(pen);
    if (!a || !args.Accept('-')) return bad();
    const auto b = args.Coordinates(*a);
    if (!b || !args.Accept(',')) return bad();
    const auto name = args.Name();
    if (!name || !arrays_.contains(*name)) return "GET into an array that was not DIMmed";
    arrays_[*name] = graphics_.Get(*a, *b);
  } else if (k == "PUT") {
    const auto at = args.Coordinates(pen);
    if (!at || !args.Accept(',')) return bad();
    const auto name = args.Name();
    if (!name || !arrays_.contains(*name)) return "PUT from an array that was not DIMmed";
    platform::PutAction action = platform::PutAction::kXor;
    if (args.Accept(',')) {
      const auto word = args.Name().value_or("");
      if (word == "PSET")
        action = platform::PutAction::kPset;
      else if (word == "PRESET")
        action = platform::PutAction::kPreset;
      else if (word == "AND")
        action = platform::PutAction::kAnd;
      else if (word == "OR")
        action = platform::PutAction::kOr;
      else if (word == "XOR")
        action = platform::PutAction::kXor;
      else
        return bad();
    }
    graphics_.Put(*at, arrays_[*name], action);
  } else if (k == "LOCATE") {
    const auto row = args.Integer();
    const auto column = args.Optional([&] { return args.Integer(); });
    if (row) text_row_ = *row;
    if (column) text_column_ = *column;
  } else if (k == "PRINT") {
    const auto text = args.String().value_or("");
    graphics_.PrintText(text_row_, text_column_, text);
    const int end = text_column_ - 1 + static_cast<int>(text.size());
    if (args.Accept(';')) {
      text_row_ += end / 40;
      text_column_ = end % 40 + 1;
    } else {
      text_row_ += end / 40 + 1;
      text_column_ = 1;
    }
  } else {
    return "unknown statement " + k;
  }
  if (!args.AtEnd()) return "unexpected text after " + k;
  return {};
}

std::string SceneScript::RunLine(std::string_view line) {
  for (std::string_view statement : Statements(line)) {
    if (std::string error = RunStatement(statement); !error.empty()) return error;
  }
  return {};
}

std::string SceneScript::Run(std::string_view text) {
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    if (std::string error = RunLine(line); !error.empty()) {
      return "line " + std::to_string(number) + ": " + error;
    }
    start = end + 1;
  }
  return {};
}

std::string SceneScript::PixelDump() const {
  std::string out;
  out.reserve(platform::VideoMemory::kHeight * (platform::VideoMemory::kWidth + 1));
  for (int y = 0; y < platform::VideoMemory::kHeight; ++y) {
    for (int x = 0; x < platform::VideoMemory::kWidth; ++x) {
      out += static_cast<char>('0' + video_.pixel(x, y));
    }
    out += '\n';
  }
  return out;
}

}  // namespace korindel::scene
