// A blink or a cursor turn in a real window: only the cells it touches are
// drawn again and sent to the display, and the window must still show the
// whole screen as it is.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "driver/window_run.h"
#include "frontends/common/display_picture.h"
#include "frontends/sdl/sdl_front_end.h"
#include "machine/screen_image.h"
#include "tests/frontends/sdl/display_pixels.h"
#include "tests/frontends/sdl/one_program_window.h"
#include "tests/frontends/sdl/sdl_events.h"

namespace korindel {
namespace {

// A text screen with blinking words and the cursor moved away from them,
// then a wait for a key.
class BlinkingProgram final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    platform::VideoMemory& video = context.machine.video();
    const std::string_view words = "Fire! Fire!";
    for (std::size_t i = 0; i < words.size(); ++i) {
      video.PutCell(3, 10 + static_cast<int>(i), static_cast<std::uint8_t>(words[i]), 0x8E);
      video.PutCell(20, 30 + static_cast<int>(i), static_cast<std::uint8_t>(words[i]), 0x1F);
    }
    video.cursor() = {.row = 12, .column = 40, .visible = true};
    context.machine.ReadKey();
    context.handoff.Write(state::handoff_byte::kDispatch, '9');
  }
};

TEST(BlinkWindow, EveryTurnOfTheBlinkAndTheCursorLeavesTheWholeScreenAsItShouldLook) {
  std::set<int> moments_seen;  // blink lit × 2 + cursor lit
  int captures = 0;
  int unlike_any_moment = 0;
  long unlike_the_display = 0;
  ASSERT_NO_FATAL_FAILURE(testing::PlayOneProgramInAWindow(
      [] { return std::make_unique<BlinkingProgram>(); }, {"--scale", "1"},
      [&](platform::sdl::WindowFrontEnd& front_end, platform::Machine& machine) {
        if (captures == 40) return;
        // The window wakes at each turn of the blink and the cursor: a capture a turn.
        const platform::ScreenImage shown = front_end.CaptureWindow(machine);
        ++captures;
        int matched = -1;
        for (int moment = 0; moment < 4 && matched < 0; ++moment) {
          const platform::ScreenImage expected =
              platform::ComposePicture(machine.video(), 1, 0,
                                       {.blinking_lit = moment / 2 == 1,
                                        .cursor_lit = moment % 2 == 1,
                                        .monochrome = false});
          if (expected.rgb == shown.rgb) matched = moment;
        }
        if (matched < 0) ++unlike_any_moment;
        // The cells went to the display without waiting for its answer: all arrive.
        unlike_the_display += testing::PixelsTheDisplayShowsOtherwise().value_or(-1);
        moments_seen.insert(matched);
        if (captures == 40) {
          testing::PushQuit();
        }
      }));
  EXPECT_EQ(captures, 40);
  EXPECT_EQ(unlike_any_moment, 0);
  EXPECT_EQ(unlike_the_display, 0);
  // A second of captures sees the blink and the cursor both lit and dark.
  EXPECT_EQ(moments_seen, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace korindel
