/*
 * Turns seven small numbers into a closed island outline and picks places for its town and lake.
 * The sides are summed by direction, and extra pieces are added where opposite directions differ,
 * so the pen returns to the top point. Nothing here tests whether the town or lake falls on land.
 */
#include "episode4/island_candidate.h"

namespace korindel::episode4 {
namespace {

// int(rnd × count) + first
int Roll(platform::Random& random, int count, int first) {
  return static_cast<int>(random.Next() * count) + first;
}

}  // namespace

// Each roll is a statement of its own, which fixes the order in which random numbers are used. The
// second argument counts the values and the third is the lowest: a runs from 4 to 9.
ShapeParameters RandomShape(platform::Random& random) {
  ShapeParameters shape;
  shape.a = Roll(random, 6, 4);
  shape.b = Roll(random, 4, 1);
  shape.c = Roll(random, 7, 1);
  shape.d = Roll(random, 5, 1);
  shape.e = Roll(random, 8, 1);
  shape.f = Roll(random, 4, 1);
  shape.g = Roll(random, 9, 4);
  return shape;
}

// The journal's shape sums to 32 down, 26 up, 29 right and 30 left, so u is 6, r is 1, and v and q
// are 0. That gives length 36 and width 25.
Outline BuildOutline(const ShapeParameters& p) {
  const int k = p.g / 2;
  const int downward = 2 * p.a + p.b + p.c + p.d + p.e + p.f;
  const int upward = p.a + 2 * p.b + p.c + p.d + p.e;
  const int rightward = p.a + p.b + p.c + 2 * p.d + 2 * k;
  const int leftward = 2 * p.a + p.b + p.e + p.g;
  // The pieces that close the outline where its sides do not balance.
  const int u = downward > upward ? downward - upward : 0;
  const int v = upward > downward ? upward - downward : 0;
  const int r = leftward > rightward ? leftward - rightward : 0;
  const int q = rightward > leftward ? rightward - leftward : 0;

  Outline outline;
  outline.length = p.a + 2 * p.b + p.c + p.d + p.e + u + v + k;
  outline.width = 2 * p.a + p.b - p.d + p.e + p.g + q;
  outline.closing_down = v;
  std::string& m = outline.macro;
  m = "c3f";
  // Each count with a leading blank, as the numbers were printed.
  const auto step = [&](int count, const char* next) {
    m += ' ';
    m += std::to_string(count);
    m += next;
  };
  step(p.a, "d");
  step(p.b, "d");
  step(v, "f");
  step(p.c, "f");
  step(p.d, "g");
  step(p.e, "d");
  step(p.f, "g");
  step(p.a, "l");
  step(p.g, "l");
  step(q, "h");
  step(p.b, "u");
  step(p.c, "u");
  step(u, "e");
  step(p.d, "h");
  step(p.a, "u");
  step(p.e, "e");
  step(p.b, "e");
  step(k, "f");
  step(k, "r");
  // The outline has closed by now; f2 goes over the first two units of the first side again.
  step(r, "f2");
  return outline;
}

// With a closing piece of 3 the town lies 4 to 7 left and 13 to 16 down.
void PlaceTownAndLake(IslandCandidate& candidate, int closing_down, platform::Random& random) {
  candidate.town.left = closing_down + Roll(random, 4, 1);
  candidate.town.down = Roll(random, 4, 13);
  candidate.lake.left = Roll(random, 8, 4);
  candidate.lake.down = Roll(random, 8, 5);
}

}  // namespace korindel::episode4
