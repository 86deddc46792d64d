/*
 * Paints a cut stone into a square pixel buffer by testing each pixel's centre against convex
 * polygons. The shapes lie on a fixed 64-unit square and RubyIcon maps the pixels onto it, so the
 * picture keeps its proportions at any positive size. The inner facets are tested before the
 * outline that contains them, or the darker red would cover them.
 */
#include "frontends/sdl/window_icon.h"

#include <array>

namespace korindel::platform::sdl {
namespace {

struct Point {
  double x;
  double y;
};

// The ruby on a 64-unit square: its crown's upper and lower facets.
constexpr std::array<Point, 3> kLowerFacet = {{{14, 24}, {50, 24}, {32, 52}}};
constexpr std::array<Point, 3> kTable = {{{22, 14}, {32, 24}, {42, 14}}};
constexpr std::array<Point, 5> kStone = {{{14, 24}, {22, 14}, {42, 14}, {50, 24}, {32, 52}}};

constexpr std::uint32_t kBlue = 0xFF0000AA;
constexpr std::uint32_t kDarkRed = 0xFFAA0000;
constexpr std::uint32_t kLightRed = 0xFFFF5555;

// Inside a convex polygon given in order: on one side of every edge.
template <std::size_t N>
bool Inside(const std::array<Point, N>& polygon, Point at) {
  // A point on an edge gives a cross product of 0 and sets neither flag, so it counts as inside.
  bool any_left = false;
  bool any_right = false;
  for (std::size_t i = 0; i < N; ++i) {
    const Point a = polygon[i];
    const Point b = polygon[(i + 1) % N];
    const double cross = (b.x - a.x) * (at.y - a.y) - (b.y - a.y) * (at.x - a.x);
    any_left = any_left || cross > 0;
    any_right = any_right || cross < 0;
  }
  return !(any_left && any_right);
}

}  // namespace

std::vector<std::uint32_t> RubyIcon(int size) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size), kBlue);
  const double unit = 64.0 / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // At size 32 a unit is 2, so pixel (16, 16) is sampled at (33, 33), inside the lower facet.
      const Point at{(x + 0.5) * unit, (y + 0.5) * unit};
      std::uint32_t& pixel = pixels[static_cast<std::size_t>(y * size + x)];
      if (Inside(kLowerFacet, at) || Inside(kTable, at)) {
        pixel = kLightRed;
      } else if (Inside(kStone, at)) {
        pixel = kDarkRed;
      }
    }
  }
  return pixels;
}

}  // namespace korindel::platform::sdl
