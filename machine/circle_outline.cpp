#include "machine/circle_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <utility>

namespace korindel::platform {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kWholeTurn = 2 * std::numbers::pi;
// Keeps every squared distance of the walks inside 64 bits.
constexpr double kLargestRadius = 16384;

// A pixel of the curve's upper right quarter: its distances from the centre.
struct QuarterPixel {
  int across = 0;
  int up = 0;
};

// The half-axes in pixels, and whether the curve is a true circle (aspect
// exactly 1), which BASIC draws with a walk of its own.
struct HalfAxes {
  int across = 0;
  int up = 0;
  bool round = false;
};

// BASIC holds the numbers it is given in single precision.
double AsSingle(double value) {
  if (!(std::abs(value) <= std::numeric_limits<float>::max())) return value;
  return static_cast<double>(static_cast<float>(value));
}

// Rounds half to even, as BASIC turns a radius into whole pixels.
int RoundHalfEven(double value) {
  return static_cast<int>(std::nearbyint(value));
}

// A number that is not a number at all counts as the fallback.
double NumberOr(double value, double fallback) {
  return std::isnan(value) ? fallback : value;
}

HalfAxes AxesOf(double radius, std::optional<double> aspect) {
  const double r = RoundHalfEven(std::min(std::abs(NumberOr(radius, 0.0)), kLargestRadius));
  // Without an aspect the mode's own ratio is used at full precision.
  const double ratio = aspect ? std::abs(NumberOr(AsSingle(*aspect), Graphics::kDefaultAspect))
                              : Graphics::kDefaultAspect;
  if (ratio <= 1.0) {
    return {static_cast<int>(r), RoundHalfEven(r * ratio), ratio == 1.0};
  }
  return {RoundHalfEven(r / ratio), static_cast<int>(r), false};
}

// An ellipse's quarter, walked from its right end to its top: in the steep
// part a row at a time, up or up and in, whichever pixel lies nearer the
// curve; once a step straight in would lie nearer still, a column at a time
// to the top. The steep part stops a row short of the top, so a very narrow
// ellipse never reaches its top pixel.
std::vector<QuarterPixel> EllipseQuarter(long long a, long long b) {
  const auto off = [a, b](long long x, long long y) {
    return std::llabs(b * b * x * x + a * a * y * y - a * a * b * b);
  };
  constexpr long long kNowhere = std::numeric_limits<long long>::max();
  std::vector<QuarterPixel> quarter;
  long long x = a, y = 0;
  const auto keep = [&] { quarter.push_back({static_cast<int>(x), static_cast<int>(y)}); };
  keep();
  while (y < b - 1) {
    const long long up = off(x, y + 1);
    const long long up_and_in = x > 0 ? off(x - 1, y + 1) : kNowhere;
    const long long in = x > 0 ? off(x - 1, y) : kNowhere;
    if (in < up && in < up_and_in) break;
    if (up_and_in < up) --x;
    ++y;
    keep();
  }
  while (x > 0) {
    if (off(x - 1, y + 1) < off(x - 1, y)) ++y;
    --x;
    keep();
  }
  return quarter;
}

// A true circle's quarter: the top eighth walked a column at a time, one row
// down whenever the pixel down and across still lies beyond r² − r, and its
// mirror image about the diagonal.
std::vector<QuarterPixel> RoundQuarter(long long r) {
  std::vector<QuarterPixel> quarter{{0, static_cast<int>(r)}};
  long long x = 0, y = r;
  for (;;) {
    const long long next_y = (x + 1) * (x + 1) + (y - 1) * (y - 1) > r * r - r ? y - 1 : y;
    if (x + 1 > next_y) break;
    ++x;
    y = next_y;
    quarter.push_back({static_cast<int>(x), static_cast<int>(y)});
  }
  const std::size_t eighth = quarter.size();
  for (std::size_t i = 0; i < eighth; ++i) quarter.push_back({quarter[i].up, quarter[i].across});
  return quarter;
}

// Screen signs of the four quarters, anticlockwise from the right.
constexpr std::array<Point, 4> kQuarterSigns{{{1, -1}, {-1, -1}, {-1, 1}, {1, 1}}};

// How an arc's ends and pixels are placed along the curve: by section, the
// quarters of an ellipse or the eighths of a true circle counted
// anticlockwise from the right, then by a position within the section, an
// angle from the section's quarter's start. An ellipse's pixel is placed by
// its own angle. A true circle's is placed by the row it lies on in the
// eighths beside the horizontal axis and by its column in the others (the
// angle of the circle's point on that row or column): that is the
// coordinate its walk steps along, so an arc ends on the end's row or column.
class CurvePlaces {
 public:
  explicit CurvePlaces(const HalfAxes& axes) : axes_(axes) {}

  int sections() const { return axes_.round ? 8 : 4; }

  int SectionOf(double angle_rad) const {
    const int n = sections();
    return std::min(static_cast<int>(angle_rad / (kWholeTurn / n)), n - 1);
  }

  // The one or two sections (a circle's diagonal pixel is in both eighths
  // of its quarter) that a pixel of the given quarter lies in.
  std::vector<int> SectionsOf(int quarter, const QuarterPixel& p) const {
    if (!axes_.round) return {quarter};
    std::vector<int> found;
    for (int section : {2 * quarter, 2 * quarter + 1}) {
      if (ByRow(section) ? p.across >= p.up : p.across <= p.up) found.push_back(section);
    }
    return found;
  }

  double Position(int section, int across, int up) const {
    const int quarter = axes_.round ? section / 2 : section;
    const double angle = Angle(section, across, up);
    return quarter % 2 == 0 ? angle : kQuarterTurn - angle;
  }

  // The eighths beside the horizontal axis, where a circle steps by rows.
  static bool ByRow(int section) {
    return section == 0 || section == 3 || section == 4 || section == 7;
  }

 private:
  double Angle(int section, int across, int up) const {
    if (!axes_.round) return std::atan2(up, across);
    const double r2 = static_cast<double>(axes_.across) * axes_.across;
    if (ByRow(section)) return std::atan2(up, std::sqrt(std::max(r2 - double(up) * up, 0.0)));
    return std::atan2(std::sqrt(std::max(r2 - double(across) * across, 0.0)), across);
  }

  HalfAxes axes_;
};

// One end of an arc: its section (from the angle itself), its place in the
// section (from the end point rounded to whole pixels), and that point.
struct ArcEnd {
  int section = 0;
  double position = 0.0;
  Point offset;
  bool radius = false;
};

ArcEnd EndOf(double angle_rad, const HalfAxes& axes, const CurvePlaces& places) {
  ArcEnd end;
  end.radius = angle_rad < 0;
  const double t = std::min(std::abs(NumberOr(AsSingle(angle_rad), 0.0)), kWholeTurn);
  end.section = places.SectionOf(t);
  end.offset = {static_cast<int>(std::floor(axes.across * std::cos(t) + 0.5)),
                static_cast<int>(std::floor(-axes.up * std::sin(t) + 0.5))};
  end.position = places.Position(end.section, std::abs(end.offset.x), std::abs(end.offset.y));
  return end;
}

// A true circle's radius runs to the circle's own pixel on the end's row or
// column; an ellipse's to the rounded end point.
Point RadiusEnd(const ArcEnd& end, const HalfAxes& axes, const std::vector<QuarterPixel>& quarter) {
  if (!axes.round) return end.offset;
  const int across = std::abs(end.offset.x), up = std::abs(end.offset.y);
  const Point signs = kQuarterSigns[static_cast<std::size_t>(end.section / 2)];
  const bool by_row = CurvePlaces::ByRow(end.section);
  for (const QuarterPixel& p : quarter) {
    if (by_row && p.up == up && p.across >= p.up) return {signs.x * p.across, end.offset.y};
    if (!by_row && p.across == across && p.up >= p.across) return {end.offset.x, signs.y * p.up};
  }
  return end.offset;
}

}  // namespace

CircleOutline TraceCircle(double radius, std::optional<ArcAngles> arc,
                          std::optional<double> aspect) {
  const HalfAxes axes = AxesOf(radius, aspect);
  const std::vector<QuarterPixel> quarter =
      axes.round ? RoundQuarter(axes.across) : EllipseQuarter(axes.across, axes.up);
  CircleOutline outline;
  if (!arc) {
    for (const Point& signs : kQuarterSigns) {
      for (const QuarterPixel& p : quarter) {
        outline.pixels.push_back({signs.x * p.across, signs.y * p.up});
      }
    }
    return outline;
  }

  const CurvePlaces places(axes);
  const ArcEnd start = EndOf(arc->start_rad, axes, places);
  const ArcEnd end = EndOf(arc->end_rad, axes, places);
  // Places along the curve counted anticlockwise from the start's section.
  using Place = std::pair<int, double>;
  const int n = places.sections();
  const Place from{0, start.position};
  const Place to{(end.section - start.section + n) % n, end.position};
  const auto on_arc = [&](const Place& place) {
    // An end before the start in the same section: the arc goes all round.
    return to >= from ? place >= from && place <= to : place >= from || place <= to;
  };
  for (int q = 0; q < 4; ++q) {
    const Point signs = kQuarterSigns[static_cast<std::size_t>(q)];
    for (const QuarterPixel& p : quarter) {
      for (int section : places.SectionsOf(q, p)) {
        if (on_arc({(section - start.section + n) % n, places.Position(section, p.across, p.up)})) {
          outline.pixels.push_back({signs.x * p.across, signs.y * p.up});
          break;
        }
      }
    }
  }
  for (const ArcEnd* e : {&start, &end}) {
    if (e->radius) outline.radius_ends.push_back(RadiusEnd(*e, axes, quarter));
  }
  return outline;
}

}  // namespace korindel::platform
