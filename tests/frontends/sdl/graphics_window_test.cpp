// The graphics mode in a real window: each of the 320 x 200 pixels shown as
// 2 x 2 in the palette and background colour in force.
#include <SDL.h>
#include <gtest/gtest.h>

#include "driver/window_run.h"
#include "frontends/sdl/sdl_front_end.h"
#include "machine/screen_image.h"
#include "tests/frontends/sdl/one_program_window.h"
#include "tests/frontends/sdl/sdl_events.h"

namespace korindel {
namespace {

// Draws a little of everything in the graphics mode, then waits for a key.
class DrawingProgram final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    platform::Machine& machine = context.machine;
    machine.video().SetMode(platform::VideoMode::kGraphics320);
    machine.graphics().SetPalette(0);
    machine.graphics().SetBackground(1);
    for (int x = 0; x < 320; ++x) {
      machine.video().SetPixel(x, (x * 7) % 200, 1 + x % 3);
      machine.video().SetPixel(x, 199 - x % 200, 3);
    }
    machine.ReadKey();
    context.handoff.Write(state::handoff_byte::kDispatch, '9');
  }
};

TEST(GraphicsWindow, ShowsEveryPixelInThePalettesColoursTwiceAsLarge) {
  platform::ScreenImage window_pixels;
  platform::ScreenImage screenshot;
  ASSERT_NO_FATAL_FAILURE(testing::PlayOneProgramInAWindow(
      [] { return std::make_unique<DrawingProgram>(); }, {"--scale", "1"},
      [&](platform::sdl::WindowFrontEnd& front_end, platform::Machine& machine) {
        if (window_pixels.width != 0) return;
        window_pixels = front_end.CaptureWindow(machine);
        screenshot = platform::RenderScreen(machine.video(), machine.graphics().palette(),
                                            machine.graphics().background());
        testing::PushQuit();
      }));
  ASSERT_EQ(screenshot.width, 320);
  ASSERT_EQ(window_pixels.width, 640);
  ASSERT_EQ(window_pixels.height, 400);
  int differing = 0;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (!(window_pixels.at(x, y) == screenshot.at(x / 2, y / 2))) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(window_pixels.at(0, 2), platform::CgaColour(1));  // the blue background
}

}  // namespace
}  // namespace korindel
