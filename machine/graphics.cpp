/*
 * Draws the CGA primitives into the video memory. The public calls that take a point add the clip
 * rectangle's left and top to it, while the Absolute helpers take screen coordinates and keep to
 * that rectangle. With a transcript attached, a primitive that has a statement writes it down
 * before it draws, from the coordinates as given; Get and Put record nothing. The pen is kept
 * relative to the viewport and may lie outside it.
 */
#include "machine/graphics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "machine/circle_outline.h"
#include "machine/font.h"

namespace korindel::platform {
namespace {

// The pieces of a written-down statement.
std::string At(Point p) {
  return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

std::string Real(double value) {
  char digits[32];
#if defined(__cpp_lib_to_chars)
  // to_chars writes no terminating zero, so the string is cut at the returned end. The shortest
  // form of a double takes at most 24 characters, which fits.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
#else
  // A library without to_chars for doubles (the web build's): the fewest
  // digits that read back as the same number.
  for (int precision = 1;; ++precision) {
    std::snprintf(digits, sizeof digits, "%.*g", precision, value);
    // 17 digits identify any double, and the limit also ends the loop for a NaN, which never
    // compares equal to itself.
    if (precision >= 17 || std::strtod(digits, nullptr) == value) return digits;
  }
#endif
}

// Clamps as DrawnColour does, so that the statement names the colour that is drawn.
std::string Colour(int colour) {
  return std::to_string(colour < 0 ? 0 : colour > 3 ? 3 : colour);
}

// Rounds towards minus infinity, for a positive denominator.
long long FloorDivide(long long numerator, long long denominator) {
  // Division truncates towards zero, so a negative remainder means one less: -7 / 4 gives -1 with
  // remainder -3, and the result is -2.
  const long long quotient = numerator / denominator;
  return numerator % denominator < 0 ? quotient - 1 : quotient;
}

// With both colours in 0 to 3, each action stays in that range; kPreset mirrors it, so 1 becomes
// 2.
int PutColour(PutAction action, int old_colour, int colour) {
  switch (action) {
    case PutAction::kPset:
      return colour;
    case PutAction::kPreset:
      return 3 - colour;
    case PutAction::kAnd:
      return old_colour & colour;
    case PutAction::kOr:
      return old_colour | colour;
    case PutAction::kXor:
      return old_colour ^ colour;
  }
  return colour;
}

}  // namespace

void Graphics::EnterMode() {
  if (transcript_) transcript_->Add("SCREEN 1");
  video_.SetMode(VideoMode::kGraphics320);
  background_ = 0;
  palette_ = 1;
  // The clip rectangle has to be reset before the pen, since ViewportCentre reads it.
  clip_ = ClipRect{};
  pen_ = ViewportCentre();
  draw_state_ = DrawState{};
}

void Graphics::SetBackground(int colour) {
  // Only the low four bits count, so 17 becomes 1. The statement below repeats the palette too, as
  // COLOR is written with both numbers.
  background_ = colour & 15;
  video_.Touch();
  if (transcript_) {
    transcript_->Add("COLOR " + std::to_string(background_) + "," + std::to_string(palette_));
  }
}

void Graphics::SetPalette(int palette) {
  palette_ = palette & 1;
  video_.Touch();
  if (transcript_) {
    transcript_->Add("COLOR " + std::to_string(background_) + "," + std::to_string(palette_));
  }
}

Point Graphics::ViewportCentre() const {
  // The span is inclusive, so this is (size + 1) / 2: a viewport 11 pixels wide has its centre at
  // 6, and a 320-pixel screen at 160.
  return {(clip_.right - clip_.left + 2) / 2, (clip_.bottom - clip_.top + 2) / 2};
}

void Graphics::SetViewport(Point corner1, Point corner2, std::optional<int> fill_colour,
                           std::optional<int> border_colour) {
  if (transcript_) {
    std::string statement = "VIEW " + At(corner1) + "-" + At(corner2);
    // A border without a fill leaves the fill's place empty: border 2 alone ends the statement in
    // ",,2".
    if (fill_colour || border_colour) statement += "," + (fill_colour ? Colour(*fill_colour) : "");
    if (border_colour) statement += "," + Colour(*border_colour);
    transcript_->Add(statement);
  }
  ClipRect rect;
  // The corners may come in either order, and each is brought onto the screen, so the rectangle
  // holds at least one pixel.
  rect.left = std::clamp(std::min(corner1.x, corner2.x), 0, VideoMemory::kWidth - 1);
  rect.right = std::clamp(std::max(corner1.x, corner2.x), 0, VideoMemory::kWidth - 1);
  rect.top = std::clamp(std::min(corner1.y, corner2.y), 0, VideoMemory::kHeight - 1);
  rect.bottom = std::clamp(std::max(corner1.y, corner2.y), 0, VideoMemory::kHeight - 1);
  clip_ = ClipRect{};  // the frame lies outside the new viewport
  if (border_colour) {
    const int c = DrawnColour(*border_colour);
    // A side that falls off the screen is dropped by the plotting: with rect.left at 0 the left
    // side would be at x = -1.
    LineAbsolute(rect.left - 1, rect.top - 1, rect.right + 1, rect.top - 1, c);
    LineAbsolute(rect.left - 1, rect.bottom + 1, rect.right + 1, rect.bottom + 1, c);
    LineAbsolute(rect.left - 1, rect.top - 1, rect.left - 1, rect.bottom + 1, c);
    LineAbsolute(rect.right + 1, rect.top - 1, rect.right + 1, rect.bottom + 1, c);
  }
  if (fill_colour) {
    FillRectAbsolute(rect.left, rect.top, rect.right, rect.bottom, DrawnColour(*fill_colour));
  }
  // Set only after the frame is drawn and before the pen, which takes its place from the new
  // rectangle.
  clip_ = rect;
  pen_ = ViewportCentre();
}

void Graphics::CancelViewport() {
  if (transcript_) transcript_->Add("VIEW");
  clip_ = ClipRect{};
  pen_ = ViewportCentre();
}

void Graphics::Pset(Point p, int colour) {
  if (transcript_) transcript_->Add("PSET " + At(p) + "," + Colour(colour));
  PlotAbsolute(p.x + clip_.left, p.y + clip_.top, DrawnColour(colour));
  // The pen moves even when the point was clipped away.
  pen_ = p;
}

int Graphics::ReadPoint(Point p) const {
  const int x = p.x + clip_.left;
  const int y = p.y + clip_.top;
  return clip_.Contains(x, y) ? video_.pixel(x, y) : -1;
}

void Graphics::LineAbsolute(int x1, int y1, int x2, int y2, int colour) {
  // Each step along the longer axis plots the nearest pixel across it. A
  // point exactly halfway goes the way of the line's upper end: to the
  // smaller y on a flat line, and on a steep line to the x of its top
  // point. So a line and its reverse are the same pixels, as on the PC.
  const bool x_major = std::abs(x2 - x1) >= std::abs(y2 - y1);
  const int major_from = x_major ? x1 : y1, major_to = x_major ? x2 : y2;
  const int minor_from = x_major ? y1 : x1, minor_to = x_major ? y2 : x2;
  const long long length = std::abs(major_to - major_from);
  const int step = major_to >= major_from ? 1 : -1;
  // A negative product means that x falls as y grows, so the top point has the larger x and halves
  // must round up. From (1,0) to (0,2), the middle row is exactly at 0.5 and gets x = 1, the
  // top's.
  const bool halves_up =
      !x_major && static_cast<long long>(x2 - x1) * static_cast<long long>(y2 - y1) < 0;
  // Steps outside the clip rectangle are walked too; PlotAbsolute drops their pixels, and the
  // slope stays that of the whole line.
  for (long long i = 0; i <= length; ++i) {
    const int major = major_from + static_cast<int>(i) * step;
    int minor = minor_from;
    // A line of one point has length 0 and would divide by zero below; it keeps minor_from.
    if (length > 0) {
      // exact = minor_from + i * (minor_to - minor_from) / length, rounded
      // half down (ceil(exact - 1/2)) or half up (floor(exact + 1/2)).
      const long long twice_exact = 2 * (minor_from * length + i * (minor_to - minor_from));
      // Doubling both sides keeps the halves in whole numbers. From (0,0) to (2,1) at i = 1,
      // twice_exact is 2 and the denominator 4; rounding half down gives -FloorDivide(0, 4) = 0,
      // the smaller y.
      const long long denominator = 2 * length;
      minor = halves_up ? static_cast<int>(FloorDivide(twice_exact + length, denominator))
                        : static_cast<int>(-FloorDivide(length - twice_exact, denominator));
    }
    if (x_major) {
      PlotAbsolute(major, minor, colour);
    } else {
      PlotAbsolute(minor, major, colour);
    }
  }
}

void Graphics::FillRectAbsolute(int x1, int y1, int x2, int y2, int colour) {
  // A rectangle wholly outside the clip gets left above right or top above bottom, so the loops do
  // not run.
  const int left = std::max(std::min(x1, x2), clip_.left);
  const int right = std::min(std::max(x1, x2), clip_.right);
  const int top = std::max(std::min(y1, y2), clip_.top);
  const int bottom = std::min(std::max(y1, y2), clip_.bottom);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) video_.SetPixel(x, y, colour);
  }
}

void Graphics::Line(Point from, Point to, int colour) {
  if (transcript_) transcript_->Add("LINE " + At(from) + "-" + At(to) + "," + Colour(colour));
  LineAbsolute(from.x + clip_.left, from.y + clip_.top, to.x + clip_.left, to.y + clip_.top,
               DrawnColour(colour));
  pen_ = to;
}

void Graphics::Box(Point corner1, Point corner2, int colour) {
  if (transcript_) {
    transcript_->Add("LINE " + At(corner1) + "-" + At(corner2) + "," + Colour(colour) + ",B");
  }
  const int c = DrawnColour(colour);
  const int x1 = corner1.x + clip_.left, y1 = corner1.y + clip_.top;
  const int x2 = corner2.x + clip_.left, y2 = corner2.y + clip_.top;
  LineAbsolute(x1, y1, x2, y1, c);
  LineAbsolute(x1, y2, x2, y2, c);
  LineAbsolute(x1, y1, x1, y2, c);
  LineAbsolute(x2, y1, x2, y2, c);
  pen_ = corner2;
}

void Graphics::FilledBox(Point corner1, Point corner2, int colour) {
  if (transcript_) {
    transcript_->Add("LINE " + At(corner1) + "-" + At(corner2) + "," + Colour(colour) + ",BF");
  }
  FillRectAbsolute(corner1.x + clip_.left, corner1.y + clip_.top, corner2.x + clip_.left,
                   corner2.y + clip_.top, DrawnColour(colour));
  pen_ = corner2;
}

void Graphics::Circle(Point centre, double radius, int colour, std::optional<ArcAngles> arc,
                      std::optional<double> aspect) {
  if (transcript_) {
    std::string statement = "CIRCLE " + At(centre) + "," + Real(radius) + "," + Colour(colour);
    if (arc || aspect) {
      // An aspect without an arc still needs the places of both angles: 0.5 alone gives ",,,0.5"
      // after the colour.
      statement += arc ? "," + Real(arc->start_rad) + "," + Real(arc->end_rad) : ",,";
    }
    if (aspect) statement += "," + Real(*aspect);
    transcript_->Add(statement);
  }
  const int c = DrawnColour(colour);
  const int cx = centre.x + clip_.left;
  const int cy = centre.y + clip_.top;
  const CircleOutline outline = TraceCircle(radius, arc, aspect);
  // The outline's points are offsets from the centre, so they are shifted here; each radius end
  // gets a line from the centre.
  for (const Point& p : outline.pixels) PlotAbsolute(cx + p.x, cy + p.y, c);
  for (const Point& p : outline.radius_ends) LineAbsolute(cx, cy, cx + p.x, cy + p.y, c);
  pen_ = centre;
}

void Graphics::Paint(Point seed, int fill_colour, int border_colour) {
  if (transcript_) {
    transcript_->Add("PAINT " + At(seed) + "," + Colour(fill_colour) + "," + Colour(border_colour));
  }
  const int fill = DrawnColour(fill_colour);
  const int border = DrawnColour(border_colour);
  const int sx = seed.x + clip_.left;
  const int sy = seed.y + clip_.top;
  pen_ = seed;
  // The pen has already moved to the seed, even when it lies outside the viewport or on the border
  // and nothing is painted.
  if (!clip_.Contains(sx, sy) || video_.pixel(sx, sy) == border) return;

  // Span fill, four-connected, over every pixel that is not the border.
  std::vector<std::uint8_t> done(VideoMemory::kWidth * VideoMemory::kHeight, 0);
  // A painted pixel that is not the border colour would still look open, so done is what makes the
  // fill end. Contains comes first because it keeps the index into done in range.
  auto open = [&](int x, int y) {
    return clip_.Contains(x, y) && !done[y * VideoMemory::kWidth + x] &&
           video_.pixel(x, y) != border;
  };
  std::vector<Point> stack{{sx, sy}};
  while (!stack.empty()) {
    const Point p = stack.back();
    stack.pop_back();
    // Another span may have painted this pixel after it was stacked.
    if (!open(p.x, p.y)) continue;
    int left = p.x, right = p.x;
    while (open(left - 1, p.y)) --left;
    while (open(right + 1, p.y)) ++right;
    for (int x = left; x <= right; ++x) {
      done[p.y * VideoMemory::kWidth + x] = 1;
      video_.SetPixel(x, p.y, fill);
    }
    for (int ny : {p.y - 1, p.y + 1}) {
      bool in_run = false;
      for (int x = left; x <= right; ++x) {
        const bool o = open(x, ny);
        // One seed for each run is enough, as the run is widened both ways when it is popped:
        // open, open, border, open gives two seeds.
        if (o && !in_run) stack.push_back({x, ny});
        in_run = o;
      }
    }
  }
}

Image Graphics::Get(Point corner1, Point corner2) const {
  // No picture is larger than the screen: corners beyond it are taken at its edge.
  const auto on_screen = [](long long value, int size) {
    return static_cast<int>(std::clamp<long long>(value, 0, size - 1));
  };
  // The sum is made in long long, so adding the viewport's offset cannot overflow before the
  // clamp. The limit is the screen, not the viewport.
  const auto across = [&](int a) { return on_screen(0LL + a + clip_.left, VideoMemory::kWidth); };
  const auto down = [&](int a) { return on_screen(0LL + a + clip_.top, VideoMemory::kHeight); };
  const int x1 = std::min(across(corner1.x), across(corner2.x));
  const int x2 = std::max(across(corner1.x), across(corner2.x));
  const int y1 = std::min(down(corner1.y), down(corner2.y));
  const int y2 = std::max(down(corner1.y), down(corner2.y));
  // Both corners are included: from x = 10 to 12 is 3 pixels wide.
  Image image{x2 - x1 + 1, y2 - y1 + 1, {}};
  image.colours.reserve(static_cast<std::size_t>(image.width * image.height));
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      image.colours.push_back(static_cast<std::uint8_t>(video_.pixel(x, y)));
    }
  }
  return image;
}

void Graphics::Put(Point top_left, const Image& image, PutAction action) {
  const int x0 = top_left.x + clip_.left;
  const int y0 = top_left.y + clip_.top;
  for (int row = 0; row < image.height; ++row) {
    for (int col = 0; col < image.width; ++col) {
      const int x = x0 + col, y = y0 + row;
      // Pixels outside the viewport are skipped one by one, so an image across its edge is put in
      // part.
      if (!clip_.Contains(x, y)) continue;
      // Rows follow one another without padding, so colours must hold width * height entries: at
      // width 3, row 1 starts at index 3.
      const int colour = image.colours[static_cast<std::size_t>(row * image.width + col)];
      video_.SetPixel(x, y, PutColour(action, video_.pixel(x, y), colour));
    }
  }
}

void Graphics::PrintText(int row, int column, std::string_view text, int colour) {
  if (transcript_) {
    transcript_->Add("' text " + std::to_string(row) + "," + std::to_string(column) + "," +
                     std::to_string(text.size()));
  }
  const int c = DrawnColour(colour);
  int r = row - 1, col = column - 1;
  for (char ch : text) {
    // Tested before a character is drawn, so text that ends in column 40 does not step to the next
    // row.
    if (col >= 40) {
      col = 0;
      ++r;
    }
    // Text past the last row is dropped; nothing scrolls.
    if (r < 0 || r >= VideoMemory::kRows || col < 0) return;
    // A plain char may be signed, so without the cast bytes from 128 up could give a negative
    // index.
    const auto& glyph = kFont8x8.rows[static_cast<std::uint8_t>(ch)];
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool on = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
        // Unlit pixels are written as 0, so a character replaces its whole cell. The viewport does
        // not clip it.
        video_.SetPixel(col * 8 + x, r * 8 + y, on ? c : 0);
      }
    }
    ++col;
  }
}

}  // namespace korindel::platform
