#pragma once

namespace korindel::episode1 {

// The four colours of the cottage's screen (background black, palette 1).
namespace colour {
inline constexpr int kBlack = 0;  // walls, doors, furniture: the only colour that stops the figure
inline constexpr int kCyan = 1;   // outside the walls
inline constexpr int kMagenta = 2;  // flames and the footprints
inline constexpr int kWhite = 3;    // floors and the panel's lines
// The background colour that turns the black of the screen red.
inline constexpr int kRedBackground = 4;
}  // namespace colour

}  // namespace korindel::episode1
