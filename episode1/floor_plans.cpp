/*
 * Paints the two plans of the cottage by laying filled areas, outline paths and flood fills over
 * one another, then writes the panel's text. DrawDownstairs sets the viewport and the panel's
 * frames. DrawUpstairs repaints only the house and the title strip, so it needs the downstairs
 * picture to be there already.
 */
#include "episode1/floor_plans.h"

#include "episode1/cottage_colours.h"
#include "episode1/story_texts.h"

namespace korindel::episode1 {
namespace {

using colour::kBlack;
using colour::kCyan;
using colour::kMagenta;
using colour::kWhite;

}  // namespace

void DrawDownstairs(CottageScreen& screen) {
  platform::Graphics& graphics = screen.graphics();
  graphics.FilledBox({0, 0}, {320, 200}, kMagenta);
  graphics.SetViewport(CottageScreen::kViewportTopLeft, CottageScreen::kViewportBottomRight, kWhite,
                       kBlack);
  graphics.FilledBox({0, 105}, {255, 192}, kBlack);
  screen.DrawPaths(kDownstairsPaths);
  // The uncle's head, his hair and his clothes.
  graphics.Circle({55, 17}, 4, kBlack, std::nullopt, 0.65);
  // These fills spread until they meet black, so the uncle's outline and the circle have to be
  // drawn first.
  graphics.Paint({48, 17}, kCyan, kBlack);
  graphics.Paint({45, 17}, kMagenta, kBlack);
  graphics.Paint({34, 23}, kBlack, kBlack);
  graphics.Circle({52, 17}, 2, kBlack, platform::ArcAngles{4.71, 1.57});
  graphics.Line({56, 17}, {57, 17}, kBlack);
  graphics.Line({57, 15}, {57, 19}, kBlack);
  // The strip outside the walls turns cyan; the open front stays open.
  graphics.Line({251, 4}, {251, 104}, kBlack);
  // The line at x 251 shuts the opening in the right wall, or this fill would run indoors. Its
  // removal stops at y 103, because y 104 belongs to the bottom wall.
  graphics.Paint({2, 2}, kCyan, kBlack);
  graphics.Line({251, 4}, {251, 103}, kCyan);
  // The panel's frames and headings.
  graphics.Box({0, 105}, {255, 192}, kWhite);
  graphics.Box({0, 120}, {255, 170}, kWhite);
  graphics.Line({0, 134}, {255, 134}, kWhite);
  graphics.Line({128, 120}, {128, 170}, kWhite);
  screen.WriteAt(17, 9, kLocationHeading);
  screen.WriteAt(17, 27, kObjectHeading);
  screen.WriteCentred(15, kDownstairsTitle);
  screen.WriteCentred(24, kCommands);
}

void DrawUpstairs(CottageScreen& screen) {
  platform::Graphics& graphics = screen.graphics();
  graphics.FilledBox({4, 4}, {251, 103}, kWhite);
  screen.DrawPaths(kUpstairsPaths);
  // Blanks the old title only, staying inside the frame lines at y 105 and 120.
  graphics.FilledBox({2, 106}, {253, 119}, kBlack);
  screen.WriteCentred(15, kUpstairsTitle);
}

}  // namespace korindel::episode1
