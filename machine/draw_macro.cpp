#include "machine/draw_macro.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "machine/letter_case.h"

namespace korindel::platform {
namespace {

// Reads the string one command at a time, skipping blanks everywhere.
class MacroReader {
 public:
  explicit MacroReader(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipBlanks();
    return pos_ >= text_.size();
  }
  char NextCommand() { return UpperCase(Take()); }
  // A number with an optional sign; blanks may stand between sign and digits.
  std::optional<long> Number(bool* had_sign = nullptr) {
    SkipBlanks();
    const std::size_t start = pos_;
    int sign = 1;
    bool signed_number = false;
    if (Peek() == '+' || Peek() == '-') {
      sign = Take() == '-' ? -1 : 1;
      signed_number = true;
      SkipBlanks();
    }
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) {
      pos_ = start;
      return std::nullopt;
    }
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = std::min(value * 10 + (Take() - '0'), 1L << 24);
      SkipBlanks();
    }
    if (had_sign) *had_sign = signed_number;
    return sign * value;
  }
  bool Accept(char c) {
    SkipBlanks();
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  char Take() { return pos_ < text_.size() ? text_[pos_++] : '\0'; }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The pen's coordinates are 16-bit, as on the PC: a move that would take
// it past them is refused, and ends the string like a bad character.
constexpr double kLowestCoordinate = -32768.0;
constexpr double kHighestCoordinate = 32767.0;

// A step of (dx, dy) units turned by the draw angle and scaled, each part
// truncated towards zero (the same both ways, as the scale and the quarter
// turns of the screen's 5:6 pixel aspect need).
struct Step {
  double x = 0.0;
  double y = 0.0;
};

Step ScaledStep(const DrawState& state, long dx, long dy) {
  const double unit = state.scale / 4.0;
  const double x = static_cast<double>(dx) * unit;
  const double y = static_cast<double>(dy) * unit;
  constexpr double kAspect = 5.0 / 6.0;  // height of a pixel's width
  switch (state.angle & 3) {
    case 1:
      return {std::trunc(y / kAspect), std::trunc(-x * kAspect)};
    case 2:
      return {std::trunc(-x), std::trunc(-y)};
    case 3:
      return {std::trunc(-y / kAspect), std::trunc(x * kAspect)};
    default:
      return {std::trunc(x), std::trunc(y)};
  }
}

// The point (x, y), or nothing when it lies past the pen's coordinates.
std::optional<Point> PenPoint(double x, double y) {
  const auto within = [](double c) { return c >= kLowestCoordinate && c <= kHighestCoordinate; };
  if (!within(x) || !within(y)) return std::nullopt;
  return Point{static_cast<int>(x), static_cast<int>(y)};
}

std::optional<Point> Stepped(Point pen, Step step) {
  return PenPoint(pen.x + step.x, pen.y + step.y);
}

}  // namespace

void Draw(Graphics& graphics, std::string_view macro) {
  if (GraphicsTranscript* transcript = graphics.transcript()) {
    transcript->Add("DRAW \"" + DrawnColoursOnly(macro) + "\"");
  }
  const TranscriptPause one_statement(graphics);
  DrawState& state = graphics.draw_state();
  MacroReader reader(macro);
  bool blind = false;
  bool return_after = false;

  auto move_to = [&](Point target) {
    const Point from = graphics.pen();
    if (!blind) graphics.Line(from, target, state.colour);
    graphics.MovePen(return_after ? from : target);
    blind = false;
    return_after = false;
  };

  while (!reader.AtEnd()) {
    const char command = reader.NextCommand();
    switch (command) {
      case ';':
        break;
      case 'B':
        blind = true;
        break;
      case 'N':
        return_after = true;
        break;
      case 'U':
      case 'D':
      case 'L':
      case 'R':
      case 'E':
      case 'F':
      case 'G':
      case 'H': {
        const long n = reader.Number().value_or(1);
        long dx = 0, dy = 0;
        switch (command) {
          case 'U':
            dy = -n;
            break;
          case 'D':
            dy = n;
            break;
          case 'L':
            dx = -n;
            break;
          case 'R':
            dx = n;
            break;
          case 'E':
            dx = n, dy = -n;
            break;
          case 'F':
            dx = n, dy = n;
            break;
          case 'G':
            dx = -n, dy = n;
            break;
          default:
            dx = -n, dy = -n;
            break;
        }
        const auto target = Stepped(graphics.pen(), ScaledStep(state, dx, dy));
        if (!target) return;
        move_to(*target);
        break;
      }
      case 'M': {
        bool relative = false;
        const auto x = reader.Number(&relative);
        if (!x || !reader.Accept(',')) return;
        const auto y = reader.Number();
        if (!y) return;
        const auto target = relative ? Stepped(graphics.pen(), ScaledStep(state, *x, *y))
                                     : PenPoint(static_cast<double>(*x), static_cast<double>(*y));
        if (!target) return;
        move_to(*target);
        break;
      }
      case 'C':
      case 'S':
      case 'A': {
        const auto n = reader.Number();
        if (!n || *n < 0) return;
        if (command == 'C') state.colour = static_cast<int>(*n);
        if (command == 'S') state.scale = *n == 0 ? 4 : static_cast<int>(*n);
        if (command == 'A') state.angle = static_cast<int>(*n & 3);
        break;
      }
      case 'P': {
        const auto fill = reader.Number();
        if (!fill || !reader.Accept(',')) return;
        const auto border = reader.Number();
        if (!border) return;
        const Point pen = graphics.pen();
        graphics.Paint(pen, static_cast<int>(*fill), static_cast<int>(*border));
        break;
      }
      default:
        return;  // not a command of the language: the rest is skipped
    }
  }
}

}  // namespace korindel::platform
