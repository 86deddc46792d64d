/*
 * Draws the Caribbean chart and puts positions on it into words. The drawing fills the screen
 * first, then opens a viewport, after which the chart's points count from the viewport's corner
 * while the grid labels stay in text cells of the whole screen. NearestSquare brings the two
 * together, and ChartAsRead uses it to describe the places from the same label constants the
 * drawing uses.
 */
#include "episode4/search_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "episode4/chapter_font.h"
#include "machine/draw_macro.h"

namespace korindel::episode4 {
namespace {

void DrawLabel(platform::Graphics& graphics, const search_chart::ChartLabel& label) {
  graphics.Pset(label.at, 0);
  ChapterFont::DrawText(graphics, label.text);
}

// The strings run on from one another, so only the first needs a starting point. It is a template
// because the outlines are arrays of different lengths.
template <typename Strings>
void DrawFrom(platform::Graphics& graphics, platform::Point start, const Strings& strings) {
  graphics.Pset(start, 3);
  for (const std::string_view macro : strings) platform::Draw(graphics, macro);
}

void DrawMainland(platform::Graphics& graphics) {
  using namespace search_chart;
  // The top edge joins the starting points of the two coasts. All the outlines must stand before
  // the paint, which spreads until it meets colour 3.
  graphics.Line(kNorthEastCorner, kNorthWestCorner, 3);
  DrawFrom(graphics, kNorthEastCorner, kEastCoast);
  DrawFrom(graphics, kNorthWestCorner, kWestCoast);
  graphics.Paint(kMainlandSeed, 1, 3);
}

void DrawIslands(platform::Graphics& graphics) {
  using namespace search_chart;
  DrawFrom(graphics, kCubaStart, kCuba);
  graphics.Paint(kCubaSeed, 1, 3);
  DrawFrom(graphics, kHispaniolaStart, kHispaniola);
  DrawFrom(graphics, kJamaicaStart, std::array{kJamaica});
  // Hispaniola and Jamaica are painted here together, after both outlines are drawn; Cuba has its
  // own seed above.
  for (const platform::Point seed : kSmallIslandSeeds) graphics.Paint(seed, 1, 3);
}

void DrawLabelsAndFrame(platform::Graphics& graphics) {
  using namespace search_chart;
  graphics.Pset(kKingston.at, 0);
  platform::Draw(graphics, "s" + std::to_string(kSmallLabels));
  ChapterFont::DrawText(graphics, kKingston.text);
  // One scale macro serves all three ocean labels, since DrawLabel sets none.
  platform::Draw(graphics, "s" + std::to_string(kLargeLabels));
  for (const ChartLabel& ocean : kOceans) DrawLabel(graphics, ocean);
  // The frame first in red, so that the paint outside it stops there;
  // then in white, and the outside painted black.
  graphics.Box(kFrameTopLeft, kFrameBottomRight, 2);
  graphics.Pset(kCayenne.at, 0);
  platform::Draw(graphics, "s" + std::to_string(kSmallLabels));
  ChapterFont::DrawText(graphics, kCayenne.text);
  // This paint stops at red alone, so it also covers the white coast lines outside the frame. Left
  // there, they would hold up the second paint, which stops at white.
  graphics.Paint(kOutsideFrame, 2, 2);
  graphics.Box(kFrameTopLeft, kFrameBottomRight, 3);
  graphics.Paint(kOutsideFrame, 0, 3);
}

void DrawScaleBar(platform::Graphics& graphics) {
  using namespace search_chart;
  graphics.Pset(kScaleBarStart, 0);
  platform::Draw(graphics, kScaleBar);
  DrawLabel(graphics, kScaleZero);
  DrawLabel(graphics, kScaleThousand);
}

}  // namespace

void EnterChapterGraphics(platform::Graphics& graphics) {
  graphics.EnterMode();
  graphics.SetBackground(1);
  graphics.SetPalette(0);
}

void OpenChartViewport(platform::Graphics& graphics) {
  graphics.SetViewport(search_chart::kViewportTopLeft, search_chart::kViewportBottomRight, 0, 3);
}

void DrawSearchChart(platform::Graphics& graphics, platform::TextOutput& text) {
  using namespace search_chart;
  EnterChapterGraphics(graphics);
  // Filled before the viewport opens, while the coordinates still mean the whole screen.
  graphics.FilledBox({0, 0}, {320, 200}, 2);
  OpenChartViewport(graphics);
  DrawMainland(graphics);
  DrawIslands(graphics);
  DrawLabelsAndFrame(graphics);
  text.Locate(kColumnLabelsRow, kColumnLabelsColumn);
  text.Print(kColumnLabels);
  DrawScaleBar(graphics);
  for (int digit = 1; digit <= 9; ++digit) {
    text.Locate(kFirstRowLabelRow + 2 * (digit - 1), kRowLabelsColumn);
    text.Print(std::to_string(digit));
  }
}

// Kingston's label at (115, 60) with scale 2 gives the point (117, 62), screen pixel (148, 65).
// Column: (148 - 51.5) / 24 is about 4.02, so index 4, E. Row: (65 - 35.5) / 16 is about 1.84, so
// index 2, row 3. The result is "E3".
std::string NearestSquare(platform::Point at) {
  using namespace search_chart;
  constexpr int kCell = 8;
  constexpr int kLetterSpacing = 3;  // text columns from one letter to the next
  constexpr int kRowSpacing = 2;     // text rows from one number to the next
  const auto nearest = [](int pixel, int first_cell, int spacing, int count) {
    const double first_middle = (first_cell - 1) * kCell + kCell / 2.0 - 0.5;
    const long label = std::lround((pixel - first_middle) / (spacing * kCell));
    // A point beyond the labels takes the first or last one, which also keeps the letter's index
    // inside kColumnLabels.
    return static_cast<int>(std::clamp(label, 0L, static_cast<long>(count - 1)));
  };
  // The last letter has no two blanks after it, hence the 2 added: (28 + 2) / 3 gives ten columns.
  const int column = nearest(kViewportTopLeft.x + at.x, kColumnLabelsColumn, kLetterSpacing,
                             static_cast<int>(kColumnLabels.size() + 2) / kLetterSpacing);
  const int row = nearest(kViewportTopLeft.y + at.y, kFirstRowLabelRow, kRowSpacing, 9);
  return std::string(1, kColumnLabels[static_cast<std::size_t>(column * kLetterSpacing)]) +
         std::to_string(row + 1);
}

std::string ChartAsRead() {
  using namespace search_chart;
  // A name is by the square nearest the middle of its first letter, which
  // is drawn as many pixels down from its corner as the scale's number.
  const auto place = [](const ChartLabel& label, int scale) {
    return std::string(label.text) + " near " +
           NearestSquare({label.at.x + scale, label.at.y + scale});
  };
  // The Pacific's name is split over two labels, so its full name is written out below; the
  // Atlantic's label holds the whole name.
  const ChartLabel& pacific = kOceans[0];
  const ChartLabel& atlantic = kOceans[2];
  return "The chart: " + place(kKingston, kSmallLabels) + ", " + place(kCayenne, kSmallLabels) +
         ", the " + place(atlantic, kLargeLabels) + " and the Pacific Ocean near " +
         NearestSquare({pacific.at.x + kLargeLabels, pacific.at.y + kLargeLabels}) +
         "; a scale from 0 to 1000.";
}

}  // namespace korindel::episode4
