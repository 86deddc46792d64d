#pragma once

#include <cstdlib>

#include "machine/graphics.h"

namespace korindel::episode1 {

// A spot of the cottage that a rule answers to: the footprints (or the
// fire) are at it when nearer than `reach` to its centre along both axes.
struct Spot {
  platform::Point centre;
  platform::Point reach;

  bool Holds(platform::Point p) const {
    return std::abs(p.x - centre.x) < reach.x && std::abs(p.y - centre.y) < reach.y;
  }
};

// A box whose edges themselves lie outside it.
struct OpenBox {
  int left;
  int top;
  int right;
  int bottom;

  bool Holds(platform::Point p) const {
    return p.x > left && p.x < right && p.y > top && p.y < bottom;
  }
};

// Where the footprints start, by the front door.
inline constexpr platform::Point kFrontDoor{230, 75};
// Out through the front door's gap once past this column.
inline constexpr int kFrontDoorExitX = 235;
// Out through the open window once above this row.
inline constexpr int kWindowExitY = 5;
// A right move that ends in here falls: the furniture in the living room's
// corner downstairs, the wardrobe upstairs.
inline constexpr OpenBox kFallBox{150, 3, 166, 21};

// The stairs, and how far a climb shifts the footprints.
inline constexpr Spot kStairsDownstairs{{160, 92}, {5, 10}};
inline constexpr Spot kStairsUpstairs{{105, 92}, {5, 10}};
inline constexpr int kClimbShiftX = 60;

// The rooms: above the hall's wall the living room and, right of it, the
// kitchen; below it, at the left, the storeroom. Upstairs the same boxes
// are the bedroom, the bathroom and the box room.
inline constexpr int kHallTopY = 65;
inline constexpr int kKitchenLeftX = 166;
inline constexpr int kStoreroomRightX = 71;

// The doors that Open draws open, with the window.
inline constexpr Spot kWindowSpot{{91, 6}, {20, 10}};
inline constexpr Spot kKitchenDoor{{216, 64}, {10, 10}};
inline constexpr Spot kLivingRoomDoor{{146, 64}, {10, 10}};
inline constexpr Spot kStoreroomDoor{{74, 96}, {10, 10}};
inline constexpr Spot kBathroomDoor{{220, 68}, {10, 10}};
inline constexpr Spot kBedroomDoor{{140, 66}, {10, 10}};
inline constexpr Spot kBoxRoomDoor{{72, 96}, {10, 10}};

// The fire: its centre wanders inside these corners, and blows up the
// dynamite when it comes this near the toilet.
inline constexpr platform::Point kFireLeast{8, 8};
inline constexpr platform::Point kFireMost{247, 100};
inline constexpr Spot kToiletSpot{{181, 40}, {5, 5}};
// The one point that feels the heat, from the box's top-left corner.
inline constexpr platform::Point kHeatPoint{-4, 4};

// The uncle is met when the point this far into the footprints' box comes
// this near him.
inline constexpr platform::Point kFigureToUncle{8, 12};
inline constexpr platform::Point kUncleReach{28, 26};

}  // namespace korindel::episode1
