#pragma once

#include <array>
#include <string_view>

#include "machine/graphics.h"

namespace korindel::episode4 {

// The world map of the flight to the West Indies, screen coordinates.
namespace world_map {

// The coastlines of the world, run one after another: a string that does
// not start with a blind move goes on from where the last one ended.
inline constexpr std::array<std::string_view, 34> kCoastlines = {
    "bm34,28;c0e2r4u4e6r4e2e4f4d2f4r8f4e4h4e6f4r2h4e4f4",
    "d4e6h2e2f2g4r6g4r2d4r2d2g4d2",
    "bm106,28;h6l6u2r2u4g6d2l6g6d4r4d4r2u4r4u4e6r2d4r4d4",
    "f4g4r2d2l6u2g2h2gf2g2f2e2f2",
    "bm102,44;g6he2hg11h3df3gg11d6l2u4gh4l2f2l6g4d6f4e4r2",
    "g6r3d6f6e6r2f4r4d2r2f6r4d4",
    "bm98,108;g2f2e2f6d12g8d12g8l4f3d2g6d6f4d6f3r2d2l6h8u4h3e2",
    "u36e2;bm78,133;u4h6u4h2u4e4u2l4u4l4h10l3h4u6e2u8l2d6",
    "lu8e2u14rd2ru8h6l2u2l2d2l2h6u8",
    "bm124,10;c0r20g2r8g6d4g2h2g2f2g6l4g14h4u6e6u4l6u3e5h6e8f5",
    "bm130,36;c0fr4d2g2l2h2e2",
    "bm140,44;c0r4g2r2d2g2d2f4d2l2r2d2l6g2u2e2l2e2",
    "l2e2u2l4d4g4h2u4e2r6u4l2e4",
    "bm224,14;c0h4g2f8g2l6d2g3l4h2l2d4l4u2l4u2e6h2g8f4r2d2l6h3g2",
    "d2g4u4h3l10g4d2g4l4g6d4f2e2r3d4r2u2e3u5e5fg4d6g6l2g2l2h2u2l2",
    "d2g2l2g2l2g4l4d2frdfrdl8g2d5f2d2r2e2u5r4e6f9d2e4h10r4f6d2f6",
    "e3h2ef2r2e2h3u2e2f3e2f3g3l6g3l2d2f2r6d2g4l6h4l2d4l6h2u2h2l8g4",
    "l4g4d2g4d14f6r6e2r6f2d16f3d8g3d5f2d2f2d2f2d2f2e10u2e4u4e2h4e8",
    "bf3d8f2e4u4e4u4l2g4l2d2l2bh3e2h3u9e15hl4g2l3hu4h4u2l2u2lu2l",
    "bm175,90;c0r4u3f8e8u4h3g2d2g2h2uhe2f6r6f2r4e2r3f2d4r3f2d4f2",
    "d2f4e2f3g2h2e2he2u4e6f2d4r4d2r2d4rd2rd2rd2rd2r2u4h4u2h4u3r2f6",
    "r4u4h6u6r3d2r2e3r2e4u2e4u4h8e3h4r4d2f4r2e2h4e6u10r4u3l8u2e4r8",
    "h6r3f6g2f10u4h5u2r4u2h2e2r3u2h6l3g2l4h2l6h4g3l6e2h4r3u2l6d2f6",
    "l4h5d2l4h2g4l10",
    "bm278,46;c0g6d2f2d5g6d5r2u3r4e2u6h3e2u3e4h2",
    "bm236,109;d4f12e2gf4r2f2r3f2r2e2r2f4l3h4l8h16u4l2h2",
    "bm252,112;be4e4r2f2g2d3f2d4l5h4u4",
    "bm272,112;f3d2l2g2df2l3h2u4e4",
    "bm260,88;r2f8d2g2l2u2h4u4",
    "bm276,124;f4r2e2r4d4f4dl2h4g2h5u2h4u2e2",
    "bm264,134;br3bd2d6l2u4l5g4l4g4d2g6d6f2r2e4r10f6d2",
    "f2r3d4g2h2r2u2e4u2e2u2e2u6h2u2h2u2hu7l4",
    "bm192,60;d2g2d2r2d2f2g3lh3ue4h4uer3",
    "bm72,80;r4f4r3d2r3dl3ul5u2l5u4",
};

// Where the seas are painted from, up to the coasts.
inline constexpr std::array<platform::Point, 12> kSeaSeeds = {{
    {160, 180},
    {174, 70},
    {190, 70},
    {189, 61},
    {188, 83},
    {193, 83},
    {155, 68},
    {168, 45},
    {140, 61},
    {168, 73},
    {170, 41},
    {256, 56},
}};

inline constexpr platform::Point kLondon{143, 59};
inline constexpr platform::Point kNewYork{82, 59};

}  // namespace world_map

// The whole map: the frames, the coasts, the seas painted black and the
// frame outlined again.
void DrawWorldMap(platform::Graphics& graphics);

}  // namespace korindel::episode4
