/*
 * Holds the cottage's plans as data for CottageScreen::DrawPaths, in strings of the DRAW language:
 * u, d, l and r draw straight, e, f, g and h diagonally, b moves without drawing, c sets the
 * colour and s the scale. The pen runs on from string to string within a path, so changing one
 * stroke shifts all that follow it. An opening is drawn over the finished plan: strokes in c3, the
 * white of the floor, wipe the shut door, and strokes in c0 add the open leaf. Its coordinates
 * therefore have to match those of the walls.
 */
#pragma once

#include <span>
#include <string_view>

#include "machine/graphics.h"

namespace korindel::episode1 {

// A path of the plans: a white point plotted at the start, then strings of
// the graphics macro language run one after another from there.
struct DrawnPath {
  platform::Point start;
  // Only a view of the strings, which must outlive the path; the arrays below last for the whole
  // program.
  std::span<const std::string_view> strings;
};

namespace plan_strings {
// The first string draws the outer walls from (4, 4) to (250, 104). Its bd30 moves without
// drawing, which leaves the right wall open from y 68 to 98 as the front door's gap.
inline constexpr std::string_view kDownstairsWalls[] = {
    "c0r246d64l15r15bd30d6r5l5l246l4r4u100d60r246l80u60d60",
    "l100d40u10r2d2l2d8l50u10l16u20br4u4r4d4l4bu10r36d8r26u8l6",
    "bd4l2bl8l2bu4r18l8u14r4d10l4r50u10r4d14u4l4u10l50r54d14r30", "d2r2u2br14bu20u4r4d4l4",
    "br8u20l20u20d6bl4d8br4d6r6bd4r8br6u24l60d4l40u4"};
inline constexpr std::string_view kFireplace[] = {"c0r10d10l10d5r15u20l15"};
inline constexpr std::string_view kKitchen[] = {"c0r4d4l4u4br30d20l12d20r12bl4bu4e2g4e2f2h2",
                                                "l2r2h2bu12bf2e2g4e2f2h2l2r2h2"};
inline constexpr std::string_view kKitchenUnits[] = {"c0u3r7d3r20d2l2u2l18l26u10r10u40l10"};
// A box 30 wide and 16 high, then a zigzag in steps of 6 that divides it into five treads.
inline constexpr std::string_view kStaircase[] = {"c0l30d16r30u16l6d16l6u16l6d16l6u16l6d16"};
// The scale is a quarter of the number, so s2 halves every distance. It holds from string to
// string, and the closing s4 is what keeps later drawings at full size.
inline constexpr std::string_view kUncle[] = {
    "c0s2r6d4r2d8r12u2r12h6l6u4r10f10d3g6f6u12",
    "d16f2r8d4l12h4u4l14u12d10g10l10u2l3d4l4u8r7u2r8e8l14h2u12r2", "u2l4u2;s4"};

inline constexpr std::string_view kUpstairsWalls[] = {
    "c0s4r246d100l246u100d60r246l80u60d60l100d40u10",
    "r2d2l2d8l50bu4u4l4d4r4bu36d4r20u4r20u12r20l4u2l2d2l8u2l2d2",
    "r16d12r8bu4u4r6d4l6bd4r50d2r2u2r10bu4u8f6e2d4l8u6r8u4g8bu30",
    "br20u10l10u14d4l2d2r2d2l2d2r2bu10l50d16l40u16r38bd2d12l6u12",
    "r6bu2l104d14r16d20l16u4r12u12l12"};
inline constexpr std::string_view kToilet[] = {"c0d2r2u2l52u14r6u18l6r6d2r2d2l2d4e3r3f3d4g3",
                                               "l3h3br3bd1r3e1u4h1l3g1d4f1"};
inline constexpr std::string_view kBath[] = {"c0r50u16bd5bl6d6g2l30bl6u4d2l2r4l2bu4u4d2l2",
                                             "r4bd6bl2br4bd2h2u6e2r32f2"};
inline constexpr std::string_view kWashBasin[] = {"c0l12d16r12bu4bl4e2g4e2f2h4f2l2bu8br2l2r2",
                                                  "h2f4h2e2g4"};
inline constexpr std::string_view kBoxRoomBox[] = {"c0r4d4l4u4"};

// What the search draws.
inline constexpr std::string_view kWindowClosedLeft[] = {"c0f16h2g2h2e2"};
inline constexpr std::string_view kWindowClosedRight[] = {"c0g16e2f2e2h2"};
// The same strokes as kWindowClosedLeft but in c3, so that they cover it exactly; a change to one
// has to be made in the other. The right-hand pair works alike.
inline constexpr std::string_view kWindowEraseLeft[] = {"c3f16h2g2h2e2"};
inline constexpr std::string_view kWindowEraseRight[] = {"c3g16e2f2e2h2"};
inline constexpr std::string_view kWindowLeafLeft[] = {"c0d14u2l2u2r2"};
inline constexpr std::string_view kWindowLeafRight[] = {"c0d14u2r2u2l2"};
inline constexpr std::string_view kWindowGap[] = {"c3r38bd4l38"};
// Whitens 24 of the wall, then goes back 13 to wipe the small handle below the line, which for the
// kitchen door lies at x 215 to 217.
inline constexpr std::string_view kDoorGap[] = {"c3r24l13d2r2u2l1d2r2u2"};
inline constexpr std::string_view kKitchenDoorLeaf[] = {"c0u24"};
inline constexpr std::string_view kLivingRoomDoorLeaf[] = {"c0h20"};
// From (70, 76) this whitens the door down to y 102, then goes up 8 to wipe the handle that
// kDownstairsWalls draws at y 94 to 96.
inline constexpr std::string_view kStoreroomDoorGap[] = {"c3d26u8r2d2l2"};
inline constexpr std::string_view kStoreroomDoorLeaf[] = {"c0l20"};
inline constexpr std::string_view kUpstairsDoorLeaf[] = {"c0u2l24"};
inline constexpr std::string_view kBoxRoomDoorGap[] = {"c3d26u4r2d2l2"};
// The white u2d2 finishes the gap, which kBoxRoomDoorGap leaves at y 98 while the leaf starts at
// 100; only then is the leaf drawn in black.
inline constexpr std::string_view kBoxRoomDoorLeaf[] = {"c3u2d2c0l20"};
// The second string whitens the front at x 160 from y 8 to 34, then draws the open door diagonally
// from (160, 34) to (145, 49).
inline constexpr std::string_view kWardrobe[] = {"c0d30r10l10u16",
                                                 "c3r10l10u10l2d2r2d2l2d2r2d20c0g15"};
// The white strokes retrace the painting's sides and bottom from kUpstairsWalls. They start at y
// 65, so the wall's own line at 64 stays.
inline constexpr std::string_view kWallSafe[] = {"c3d3r20u3c0d2l10u2d2r4d2r2u2"};
}  // namespace plan_strings

// Downstairs: outer walls, room walls, closed doors and furniture, the
// fireplace, the kitchen and its units, the staircase, and the uncle lying
// on the floor at half scale.
inline constexpr DrawnPath kDownstairsPaths[] = {
    {{4, 4}, plan_strings::kDownstairsWalls}, {{4, 20}, plan_strings::kFireplace},
    {{220, 8}, plan_strings::kKitchen},       {{190, 64}, plan_strings::kKitchenUnits},
    {{150, 84}, plan_strings::kStaircase},    {{30, 8}, plan_strings::kUncle},
};

// Upstairs: the walls, the staircase, the toilet, the bath, the wash basin
// and the box in the box room.
inline constexpr DrawnPath kUpstairsPaths[] = {
    {{4, 4}, plan_strings::kUpstairsWalls}, {{150, 84}, plan_strings::kStaircase},
    {{220, 64}, plan_strings::kToilet},     {{170, 20}, plan_strings::kBath},
    {{250, 30}, plan_strings::kWashBasin},  {{28, 48}, plan_strings::kBoxRoomBox},
};

// The window above the ledge swings in, and its leaves are drawn open.
inline constexpr DrawnPath kWindowOpening[] = {
    {{71, 4}, plan_strings::kWindowClosedLeft}, {{109, 4}, plan_strings::kWindowClosedRight},
    {{71, 4}, plan_strings::kWindowEraseLeft},  {{109, 4}, plan_strings::kWindowEraseRight},
    {{71, 4}, plan_strings::kWindowLeafLeft},   {{109, 4}, plan_strings::kWindowLeafRight},
    {{71, 4}, plan_strings::kWindowGap},
};
// The gap comes before the leaf, since both start at the hinge and white drawn last would cut into
// the leaf.
inline constexpr DrawnPath kKitchenDoorOpening[] = {{{204, 64}, plan_strings::kDoorGap},
                                                    {{204, 64}, plan_strings::kKitchenDoorLeaf}};
inline constexpr DrawnPath kLivingRoomDoorOpening[] = {
    {{134, 64}, plan_strings::kDoorGap}, {{134, 64}, plan_strings::kLivingRoomDoorLeaf}};
inline constexpr DrawnPath kStoreroomDoorOpening[] = {
    {{70, 76}, plan_strings::kStoreroomDoorGap}, {{70, 102}, plan_strings::kStoreroomDoorLeaf}};
inline constexpr DrawnPath kBathroomDoorOpening[] = {{{208, 64}, plan_strings::kDoorGap},
                                                     {{208, 64}, plan_strings::kUpstairsDoorLeaf}};
inline constexpr DrawnPath kBedroomDoorOpening[] = {{{126, 64}, plan_strings::kDoorGap},
                                                    {{126, 64}, plan_strings::kUpstairsDoorLeaf}};
inline constexpr DrawnPath kBoxRoomDoorOpening[] = {{{70, 72}, plan_strings::kBoxRoomDoorGap},
                                                    {{70, 100}, plan_strings::kBoxRoomDoorLeaf}};
// The wardrobe opens once its note is read.
inline constexpr DrawnPath kWardrobeOpening[] = {{{160, 4}, plan_strings::kWardrobe}};
// The painting comes down and the wall safe shows.
inline constexpr DrawnPath kPaintingTakenDown[] = {{{20, 65}, plan_strings::kWallSafe}};

}  // namespace korindel::episode1
