#pragma once

#include <array>
#include <string>
#include <string_view>

#include "machine/graphics.h"
#include "machine/text_output.h"

namespace korindel::episode4 {

// The chart the search starts on: the Caribbean, Central and South
// America, the islands and the labels, inside the chart's viewport.
namespace search_chart {

inline constexpr platform::Point kViewportTopLeft{31, 3};
inline constexpr platform::Point kViewportBottomRight{286, 195};

// The mainland, drawn from its north-east corner...
inline constexpr std::array<std::string_view, 7> kEastCoast = {
    "c3g4d10g2d2g2d2g2h2u6h2u2h2u2h2l8hl10g2l12",
    "g4l6g2l2g2d8fdfd8l2d10f4r2fr6e2r2e2u2e6r6f2d2g2dg2d2g4dg4r4",
    "er4fr4er4f2d10f2d2fdf2r4erer2frf2re6u2eue2rer2eueu2r2ef2g4r2",
    "ere2rer2er6fr4fr4d3r2f2df4r6f3r2f4r2f2rf2rfdfd2gdg2dg4fere2",
    "r5e2r2e2r2g2l2g2r2e4r4e2r2f2r2d4f2r2fr2f2r4fd2f2d2fd2fd2f2dg2",
    "dg3d3gd3g2d2gd2gd2gd2gd2gl2dl2d3fd2fd2gd2fd2g2d6gl2g3u2l2ghl1",
    "gdg2d3g1",
};
// ...and from its north-west corner.
inline constexpr std::array<std::string_view, 5> kWestCoast = {
    "d6g3d3f2d2fd2f2d2fd3fd2f2d5",
    "fd2f2d3f2d2fd2fd3f2rfr2fr3f2erf2df3dfr2fr2f2r2f2rf2r2frf2r3e1",
    "r3f2r2f2d3f3r3h2ru4erfr2e2r2erfd3fd2gd2g2d2g3d2f2d2g2dfre2rf1",
    "dg3d3fd2fd2f2d2f3df2d2fd2fd2fd2f2rfr2fr2fr2fr2f2rfdfd2f2d2fd2",
    "fd2fd2fd2fd3fd2fd3fr48",
};
inline constexpr platform::Point kNorthEastCorner{106, 10};
inline constexpr platform::Point kNorthWestCorner{16, 10};
inline constexpr platform::Point kMainlandSeed{150, 160};

// The great islands: Cuba, Jamaica and Hispaniola with Puerto Rico.
inline constexpr platform::Point kCubaStart{86, 45};
inline constexpr std::array<std::string_view, 2> kCuba = {
    "ererer2fr2fr2fr2fdrfr2fr2er2fd3gdgl2gl2g2lh1",
    "ue3hrgr2l2ul2ul3ul2h2l2u2glghlghlu2",
};
inline constexpr platform::Point kCubaSeed{96, 47};
inline constexpr platform::Point kHispaniolaStart{124, 53};
inline constexpr std::array<std::string_view, 2> kHispaniola = {
    "er2fre2r2f2er2f2g2l3gl2d3hl3hl2ul3gl2u2r2",
    "u2e2r",
};
inline constexpr platform::Point kJamaicaStart{104, 63};
inline constexpr std::string_view kJamaica = "r2ur3efr2fdgl2hl2hue";
inline constexpr std::array<platform::Point, 2> kSmallIslandSeeds = {{{128, 55}, {112, 63}}};

// Where the chart's texts stand, each drawn from a point plotted in black.
struct ChartLabel {
  platform::Point at;
  std::string_view text;
};
// The names of the chart's places; the scale they are drawn at (2 small,
// 4 large).
inline constexpr int kSmallLabels = 2;
inline constexpr int kLargeLabels = 4;
inline constexpr ChartLabel kKingston{{115, 60}, "Kingston"};
inline constexpr std::array<ChartLabel, 3> kOceans = {{
    {{24, 120}, "Pacific"},
    {{30, 130}, "Ocean"},
    {{115, 20}, "Atlantic Ocean"},
}};
inline constexpr ChartLabel kCayenne{{178, 88}, "Cayenne"};

inline constexpr platform::Point kFrameTopLeft{10, 15};
inline constexpr platform::Point kFrameBottomRight{245, 170};
inline constexpr platform::Point kOutsideFrame{5, 5};

// The scale bar, 0 to 1000 (written as letters o and i).
inline constexpr platform::Point kScaleBarStart{24, 160};
inline constexpr std::string_view kScaleBar = "c3d5r75u5d5r75u5";
inline constexpr ChartLabel kScaleZero{{22, 150}, "o"};
inline constexpr ChartLabel kScaleThousand{{92, 150}, "iooo"};

// The grid is not drawn, only its labels, in text cells.
inline constexpr std::string_view kColumnLabels = "A  B  C  D  E  F  G  H  I  J";
inline constexpr int kColumnLabelsRow = 2;
inline constexpr int kColumnLabelsColumn = 7;
inline constexpr int kRowLabelsColumn = 5;
inline constexpr int kFirstRowLabelRow = 5;

}  // namespace search_chart

// Switches to the graphics mode and draws the chart; the chart's viewport
// stays set.
void DrawSearchChart(platform::Graphics& graphics, platform::TextOutput& text);

// The square whose column letter and row number are printed nearest a
// point of the chart (viewport), "E3".
std::string NearestSquare(platform::Point at);

// What the chart's drawn words show, for a child who hears them: each
// place's name with the square it stands by, and the scale.
std::string ChartAsRead();

// The chart's viewport, black inside and framed in white.
void OpenChartViewport(platform::Graphics& graphics);

// The chapter's graphics mode: background colour 1, palette 0.
void EnterChapterGraphics(platform::Graphics& graphics);

}  // namespace korindel::episode4
