// Chapter three played in a real window under a virtual display, recorded
// pass by pass, and the recording played headless: the replay checks the
// screen's checksum as it goes and at the end, so it ends on the window's
// last picture exactly, however late the window woke.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "driver/headless_command.h"
#include "driver/script.h"
#include "driver/window_run.h"
#include "episode3/chapter_three.h"
#include "frontends/sdl/sdl_front_end.h"
#include "machine/screen_text.h"
#include "machine/stop_running.h"
#include "state/handoff_block.h"
#include "state/player_record.h"
#include "tests/frontends/sdl/recorded_start.h"
#include "tests/frontends/sdl/sdl_events.h"
#include "tests/frontends/sdl/test_window_place.h"
#include "tests/support/chapter_settings.h"
#include "tests/support/player_store.h"
#include "tests/support/temporary_directory.h"

namespace korindel {
namespace {

using ::korindel::testing::PushKey;
using ::korindel::testing::PushQuit;
using ::korindel::testing::PushText;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Chapter three, noting what it left on the screen as it ends, whether
// the child left it or the window was closed on it.
class NotedChapterThree final : public common::Program {
 public:
  explicit NotedChapterThree(std::string& last_screen) : last_screen_(last_screen) {}
  void Run(common::ProgramContext& context) override {
    try {
      episode3::ChapterThree().Run(context);
    } catch (const platform::StopRunning&) {
      last_screen_ = platform::ScreenAsUtf8(context.machine.video());
      throw;
    }
    last_screen_ = platform::ScreenAsUtf8(context.machine.video());
  }

 private:
  std::string& last_screen_;
};

// How the child ends the sitting once the menu line has moved a while.
enum class Ending { kLeaveByEscape, kCloseTheWindow };

// What a sitting left behind.
struct SittingEnd {
  std::string screen;
  state::HandoffBlock::Bytes block{};
  std::string player_file;
};

class RecordedChapterWindow : public ::testing::Test {
 protected:
  RecordedChapterWindow() {
    registry.Add('3', [this] { return std::make_unique<NotedChapterThree>(last_screen); });
    testing::StorePlayers(dir.path(), {state::PlayerRecord::Fresh("Tom", 1, 9, 'M')});
    player_file = dir.Read("korindel.dat");
    block = testing::HandedOnBlock(1, 12000, 1);
    block[state::handoff_byte::kChapterTwoScore - 1] = 60;
    block[state::handoff_byte::kSex - 1] = 'M';
    block[state::handoff_byte::kChapterTwoVariant - 1] = 2;
    block[state::handoff_byte::kDispatch - 1] = '3';
    state::HandoffFile(dir.path() / "handoff.bin").Replace(block);
  }

  // The child reads the briefing's two pages, watches the menu line for
  // a second and a half, and ends as given; the window records it all.
  SittingEnd PlayInTheWindow(Ending ending) {
    int stage = 0;
    std::optional<Clock::time_point> menu_shown;
    driver::WindowRunPlace place = testing::TestWindowPlace("episode3");
    place.window_opened = [&](platform::sdl::WindowFrontEnd& front_end) {
      front_end.set_keys_wanted([&](platform::Machine& machine) {
        const auto shows = [&](const char* text) {
          return platform::ScreenShows(machine.video(), text);
        };
        if (stage == 0 && shows("6)  Facts about the Korindel.") &&
            shows("Press <RETURN> to continue")) {
          PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
          ++stage;
        } else if (stage == 1 && shows("be less expensive than you expect.")) {
          PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
          ++stage;
        } else if (stage == 2 && shows("Cash Remaining")) {
          if (!menu_shown) menu_shown = Clock::now();
          if (Clock::now() - *menu_shown < std::chrono::milliseconds(1500)) return;
          if (ending == Ending::kCloseTheWindow) {
            PushQuit();
          } else {
            PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
          }
          ++stage;
        } else if (stage == 3 && shows("Exit program, are you sure")) {
          PushText("y");
          ++stage;
        }
      });
    };
    const driver::RunOutput output{[](std::string_view) {},
                                   [this](std::string_view text) { err += text; }};
    const std::string data = dir.path().string();
    const std::string record = recording.string();
    EXPECT_EQ(driver::RunWindowProgram({"--dir", data, "--scale", "1", "--record", record},
                                       registry, '3', place, output),
              driver::kWindowExitDone)
        << err;
    EXPECT_EQ(stage, ending == Ending::kCloseTheWindow ? 3 : 4) << last_screen;
    return {last_screen, state::HandoffFile(dir.path() / "handoff.bin").bytes(),
            dir.Read("korindel.dat")};
  }

  // The script played headless on a copy of the folder as the sitting
  // began, at the clock and date its first lines give.
  SittingEnd PlayHeadless(const std::string& script) {
    const auto start = testing::StartOfRecording(script);
    EXPECT_TRUE(start) << script;
    if (!start) return {};
    const driver::ParsedScript parsed = driver::ParseScript(script);
    EXPECT_TRUE(parsed.ok()) << script;
    EXPECT_TRUE(parsed.exact()) << script;
    const fs::path replay = dir.path() / "replay";
    fs::create_directories(replay);
    std::ofstream(replay / "korindel.dat", std::ios::binary) << player_file;
    driver::RunSettings settings;
    settings.data_directory = replay;
    settings.output_directory = replay;
    settings.start_clock_s = *driver::ParseTimeOfDay(start->clock);
    settings.start_date = *driver::ParseDate(start->date);
    settings.start_dispatch_code = '3';
    settings.start_handoff = block;
    last_screen.clear();
    const driver::RunOutput output{[](std::string_view) {},
                                   [this](std::string_view text) { err += text; }};
    const driver::RunReport report = driver::RunScript(registry, parsed.steps, settings, output);
    EXPECT_EQ(report.status, driver::RunStatus::kCompleted) << err << script;
    std::ifstream in(replay / "korindel.dat", std::ios::binary);
    return {last_screen, state::HandoffFile(replay / "handoff.bin").bytes(),
            std::string(std::istreambuf_iterator<char>(in), {})};
  }

  void ExpectTheSame(const SittingEnd& window, const SittingEnd& replay,
                     const std::string& script) {
    EXPECT_FALSE(window.screen.empty());
    EXPECT_EQ(replay.screen, window.screen) << script;
    EXPECT_EQ(replay.block, window.block) << script;
    EXPECT_EQ(replay.player_file, window.player_file);
  }

  testing::TemporaryDirectory dir;
  fs::path recording = dir.path() / "sitting.txt";
  driver::ProgramRegistry registry;
  std::string last_screen;
  std::string player_file;
  state::HandoffBlock::Bytes block{};
  std::string err;
};

TEST_F(RecordedChapterWindow, ASittingLeftByEscapePlaysAgainHeadlessWithItsSeed) {
  const SittingEnd window = PlayInTheWindow(Ending::kLeaveByEscape);
  // Leaving the chapter is its abort exit; the player file is as it was.
  EXPECT_EQ(window.block[state::handoff_byte::kDispatch - 1], '9');
  EXPECT_EQ(window.player_file, player_file);
  const std::string script = dir.Read("sitting.txt");
  EXPECT_NE(script.find("\nseed "), std::string::npos) << script;
  EXPECT_EQ(script.find("\nclose"), std::string::npos) << script;
  ExpectTheSame(window, PlayHeadless(script), script);
}

TEST_F(RecordedChapterWindow, ASittingEndedByClosingTheWindowPlaysAgainToTheSameEnd) {
  const SittingEnd window = PlayInTheWindow(Ending::kCloseTheWindow);
  EXPECT_EQ(window.block[state::handoff_byte::kDispatch - 1], '9');
  const std::string script = dir.Read("sitting.txt");
  EXPECT_NE(script.find("\nclose\n"), std::string::npos) << script;
  ExpectTheSame(window, PlayHeadless(script), script);
}

}  // namespace
}  // namespace korindel
