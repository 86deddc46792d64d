#pragma once

#include <span>
#include <string_view>

#include "episode1/plan_drawings.h"
#include "machine/graphics.h"

namespace korindel::episode1 {

// The chapter's graphics screen: the viewport over the house and its panel,
// the text lines of the panel, and the paths of the plans.
class CottageScreen {
 public:
  // The viewport's corners on the screen; every point is relative to the first.
  static constexpr platform::Point kViewportTopLeft{31, 3};
  static constexpr platform::Point kViewportBottomRight{286, 195};
  // The panel's lines: the place's name, and what was found there.
  static constexpr int kLocationRow = 20;
  static constexpr int kObjectRow = 20;
  static constexpr int kSecondObjectRow = 21;

  explicit CottageScreen(platform::Graphics& graphics) : graphics_(graphics) {}

  // Text in the 40-column grid, centred on column 21, 12 (the location
  // line) or 28 (the object lines).
  void WriteCentred(int row, std::string_view text);
  void WriteLocation(int row, std::string_view text);
  void WriteObject(int row, std::string_view text);
  void WriteAt(int row, int column, std::string_view text);
  // The column right after a centred text, where an answer goes.
  static int ColumnAfterCentred(std::string_view text);

  void ClearMessages();
  void ClearLocationLine();
  void ClearObjectLine(int row);
  // The panel black again, or the whole view.
  void ClearPanel();
  void ClearView();

  void DrawPaths(std::span<const DrawnPath> paths);

  platform::Graphics& graphics() { return graphics_; }

 private:
  void WriteFrom(int row, int centre_column, std::string_view text);

  platform::Graphics& graphics_;
};

}  // namespace korindel::episode1
