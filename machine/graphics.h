#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "machine/graphics_transcript.h"
#include "machine/video_memory.h"

namespace korindel::platform {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// How a captured image is put back over what is on the screen.
enum class PutAction { kPset, kPreset, kAnd, kOr, kXor };

// A captured rectangle of colour numbers, row by row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> colours;
};

// Start and end angles of an arc, in radians; a negative angle also draws
// the radius to that end.
struct ArcAngles {
  double start_rad = 0.0;
  double end_rad = 0.0;
};

// The pen and settings of the DRAW macro language, carried from one string
// to the next.
struct DrawState {
  int colour = 3;
  int scale = 4;  // one unit is scale / 4 pixels
  int angle = 0;  // quarter turns anticlockwise, 0 to 3
};

// CGA mode 4 drawing: palette, background, viewport and the primitives the
// programs draw with. Coordinates are relative to the viewport's top-left
// corner where one is set; colour numbers above 3 draw as 3.
class Graphics {
 public:
  static constexpr double kDefaultAspect = 5.0 / 6.0;

  explicit Graphics(VideoMemory& video) : video_(video) {}

  // Enters the four-colour mode: clears the screen and every setting.
  void EnterMode();

  void SetBackground(int colour);
  void SetPalette(int palette);
  int background() const { return background_; }
  int palette() const { return palette_; }

  // A viewport between two corners (screen coordinates); a fill colour
  // paints its inside, a border colour draws a frame just outside it.
  void SetViewport(Point corner1, Point corner2, std::optional<int> fill_colour,
                   std::optional<int> border_colour);
  void CancelViewport();
  Point viewport_origin() const { return {clip_.left, clip_.top}; }

  void Pset(Point p, int colour);
  // Colour of a point, or -1 outside the viewport (or the screen).
  int ReadPoint(Point p) const;
  void Line(Point from, Point to, int colour);
  void Box(Point corner1, Point corner2, int colour);
  void FilledBox(Point corner1, Point corner2, int colour);
  // A circle, an ellipse (aspect = vertical / horizontal radius) or an arc,
  // pixel for pixel as the PC's BASIC draws it; the centre becomes the pen.
  void Circle(Point centre, double radius, int colour, std::optional<ArcAngles> arc = std::nullopt,
              std::optional<double> aspect = std::nullopt);
  // Flood fill from the seed over everything that is not the border colour.
  void Paint(Point seed, int fill_colour, int border_colour);

  // Captures the rectangle between two corners, both inclusive, and never
  // more than the screen: a corner beyond it is taken at its edge.
  Image Get(Point corner1, Point corner2) const;
  void Put(Point top_left, const Image& image, PutAction action);

  // Text in the 40 x 25 grid of 8 x 8 cells (1-based row and column, not
  // moved by the viewport); runs on into the next row past column 40.
  void PrintText(int row, int column, std::string_view text, int colour = 3);

  // The last point referenced, relative to the viewport.
  Point pen() const { return pen_; }
  void MovePen(Point p) { pen_ = p; }
  DrawState& draw_state() { return draw_state_; }

  // Where the drawing is written down as BASIC statements (none by default).
  void set_transcript(GraphicsTranscript* transcript) { transcript_ = transcript; }
  GraphicsTranscript* transcript() const { return transcript_; }

 private:
  struct ClipRect {
    int left = 0;
    int top = 0;
    int right = VideoMemory::kWidth - 1;
    int bottom = VideoMemory::kHeight - 1;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  };

  static int DrawnColour(int colour) { return colour < 0 ? 0 : colour > 3 ? 3 : colour; }
  // Plots at absolute screen coordinates, inside the clip rectangle only.
  void PlotAbsolute(int x, int y, int colour) {
    if (clip_.Contains(x, y)) video_.SetPixel(x, y, colour);
  }
  void LineAbsolute(int x1, int y1, int x2, int y2, int colour);
  void FillRectAbsolute(int x1, int y1, int x2, int y2, int colour);
  Point ViewportCentre() const;

  VideoMemory& video_;
  int background_ = 0;
  int palette_ = 1;
  ClipRect clip_;
  Point pen_{160, 100};
  DrawState draw_state_;
  GraphicsTranscript* transcript_ = nullptr;
};

}  // namespace korindel::platform
