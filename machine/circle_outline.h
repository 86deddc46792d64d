#pragma once

#include <optional>
#include <vector>

#include "machine/graphics.h"

namespace korindel::platform {

// What a CIRCLE statement puts on the screen, as offsets from its centre
// (y grows downwards): the curve's pixels, repeats allowed, and the far ends
// of the radii that negative angles ask for.
struct CircleOutline {
  std::vector<Point> pixels;
  std::vector<Point> radius_ends;
};

// The pixels the PC's BASIC draws for a circle, an ellipse (aspect =
// vertical / horizontal radius, the mode's 5/6 when absent) or an arc.
CircleOutline TraceCircle(double radius, std::optional<ArcAngles> arc,
                          std::optional<double> aspect);

}  // namespace korindel::platform
