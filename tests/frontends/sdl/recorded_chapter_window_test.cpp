// Chapters played in a real window under a virtual display, recorded pass
// by pass, and the recordings played headless: the replay checks the
// screen's checksum as it goes and at the end, so it ends on the window's
// last picture exactly, however late the window woke. Chapter three's menu
// left or closed mid-step, chapter one's cottage walked with the arrow
// keys, chapter four's flight closed on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "driver/headless_command.h"
#include "driver/screen_checksum.h"
#include "driver/script.h"
#include "driver/window_run.h"
#include "episode1/chapter_one.h"
#include "episode3/chapter_three.h"
#include "episode4/chapter_four.h"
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
using ::korindel::testing::PushKeyEvent;
using ::korindel::testing::PushQuit;
using ::korindel::testing::PushText;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What a chapter left on the screen: its text, and the checksum of the
// whole picture (video memory, mode and colours).
struct LastScreen {
  std::string text;
  std::uint64_t picture = 0;
};

// A chapter, noting what it left on the screen as it ends, whether the
// child left it or the window was closed on it.
class NotedChapter final : public common::Program {
 public:
  NotedChapter(std::unique_ptr<common::Program> chapter, LastScreen& last_screen)
      : chapter_(std::move(chapter)), last_screen_(last_screen) {}
  void Run(common::ProgramContext& context) override {
    try {
      chapter_->Run(context);
    } catch (const platform::StopRunning&) {
      Note(context.machine);
      throw;
    }
    Note(context.machine);
  }

 private:
  void Note(const platform::Machine& machine) {
    last_screen_ = {platform::ScreenAsUtf8(machine.video()), driver::ScreenChecksum(machine)};
  }

  std::unique_ptr<common::Program> chapter_;
  LastScreen& last_screen_;
};

// What a sitting left behind.
struct SittingEnd {
  LastScreen screen;
  state::HandoffBlock::Bytes block{};
  std::string player_file;
};

// Tom, a boy of 9 at level 1, handed on to one chapter of the game.
class RecordedWindowSitting : public ::testing::Test {
 protected:
  using MakeChapter = std::function<std::unique_ptr<common::Program>()>;

  RecordedWindowSitting(char dispatch, MakeChapter make, const state::PlayerRecord& tom,
                        state::HandoffBlock::Bytes handed_on)
      : dispatch_(dispatch), block(handed_on) {
    registry.Add(dispatch,
                 [this, make] { return std::make_unique<NotedChapter>(make(), last_screen); });
    testing::StorePlayers(dir.path(), {tom});
    player_file = dir.Read("korindel.dat");
    block[state::handoff_byte::kSex - 1] = 'M';
    block[state::handoff_byte::kDispatch - 1] = static_cast<std::uint8_t>(dispatch);
    state::HandoffFile(dir.path() / "handoff.bin").Replace(block);
  }

  // The chapter in the window, recorded, the child's keys given by `child`
  // each time the program looks for a key; `options` for the window.
  SittingEnd PlayInTheWindow(std::function<void(platform::Machine&)> child,
                             const std::vector<std::string_view>& options = {}) {
    driver::WindowRunPlace place = testing::TestWindowPlace("recorded");
    place.window_opened = [&](platform::sdl::WindowFrontEnd& front_end) {
      front_end.set_keys_wanted(child);
    };
    const driver::RunOutput output{[](std::string_view) {},
                                   [this](std::string_view text) { err += text; }};
    const std::string data = dir.path().string();
    const std::string record = recording.string();
    std::vector<std::string_view> command_line{"--dir", data, "--scale", "1", "--record", record};
    command_line.insert(command_line.end(), options.begin(), options.end());
    EXPECT_EQ(driver::RunWindowProgram(command_line, registry, dispatch_, place, output),
              driver::kWindowExitDone)
        << err;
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
    settings.start_dispatch_code = dispatch_;
    settings.start_handoff = block;
    last_screen = {};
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
    EXPECT_FALSE(window.screen.text.empty());
    EXPECT_EQ(replay.screen.text, window.screen.text) << script;
    // The window's last picture, pixel for pixel.
    EXPECT_EQ(replay.screen.picture, window.screen.picture) << script;
    EXPECT_EQ(replay.block, window.block) << script;
    EXPECT_EQ(replay.player_file, window.player_file);
  }

  // The window closed on the chapter; the replay ends on its last picture.
  void ExpectAClosedSittingPlaysAgain(const SittingEnd& window) {
    EXPECT_EQ(window.block[state::handoff_byte::kDispatch - 1], '9');
    EXPECT_EQ(window.player_file, player_file);
    const std::string script = dir.Read("sitting.txt");
    EXPECT_NE(script.find("\nclose\n"), std::string::npos) << script;
    ExpectTheSame(window, PlayHeadless(script), script);
  }

  static bool Shows(const platform::Machine& machine, const char* text) {
    return platform::ScreenShows(machine.video(), text);
  }

  testing::TemporaryDirectory dir;
  fs::path recording = dir.path() / "sitting.txt";
  driver::ProgramRegistry registry;
  LastScreen last_screen;
  std::string player_file;
  std::string err;

 private:
  char dispatch_;

 protected:
  state::HandoffBlock::Bytes block{};
};

// How the child ends the sitting once the menu line has moved a while.
enum class Ending { kLeaveByEscape, kCloseTheWindow };

state::HandoffBlock::Bytes AfterChapterTwo() {
  state::HandoffBlock::Bytes bytes = testing::HandedOnBlock(1, 12000, 1);
  bytes[state::handoff_byte::kChapterTwoScore - 1] = 60;
  bytes[state::handoff_byte::kChapterTwoVariant - 1] = 2;
  return bytes;
}

class RecordedChapterWindow : public RecordedWindowSitting {
 protected:
  RecordedChapterWindow()
      : RecordedWindowSitting(
            '3', [] { return std::make_unique<episode3::ChapterThree>(); },
            state::PlayerRecord::Fresh("Tom", 1, 9, 'M'), AfterChapterTwo()) {}

  // The child reads the briefing's two pages, watches the menu line for
  // a second and a half, and ends as given; the window records it all.
  // Read aloud, the child listens to the menu for four seconds: it waits
  // at each place until the voice has said it.
  SittingEnd PlayInTheWindow(Ending ending, bool read_aloud = false) {
    const auto watch = std::chrono::milliseconds(read_aloud ? 4000 : 1500);
    int stage = 0;
    std::optional<Clock::time_point> menu_shown;
    const SittingEnd end = RecordedWindowSitting::PlayInTheWindow(
        [&](platform::Machine& machine) {
          if (stage == 0 && Shows(machine, "6)  Facts about the Korindel.") &&
              Shows(machine, "Press <RETURN> to continue")) {
            PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
            ++stage;
          } else if (stage == 1 && Shows(machine, "be less expensive than you expect.")) {
            PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
            ++stage;
          } else if (stage == 2 && Shows(machine, "Cash Remaining")) {
            if (!menu_shown) menu_shown = Clock::now();
            if (Clock::now() - *menu_shown < watch) return;
            if (ending == Ending::kCloseTheWindow) {
              PushQuit();
            } else {
              PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
            }
            ++stage;
          } else if (stage == 3 && Shows(machine, "Exit program, are you sure")) {
            PushText("y");
            ++stage;
          }
        },
        read_aloud ? std::vector<std::string_view>{"--read-aloud"}
                   : std::vector<std::string_view>{});
    EXPECT_EQ(stage, ending == Ending::kCloseTheWindow ? 3 : 4) << last_screen.text;
    return end;
  }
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

// The menu line waits while the voice says its place: the recording says
// at which passes the voice spoke, so the replay, with no voice of its
// own, waits at the same passes.
class RecordedReadAloudWindow : public RecordedChapterWindow {};

TEST_F(RecordedReadAloudWindow, AMenuThatWaitedForTheVoicePlaysAgainToTheSameEnd) {
  const SittingEnd window = PlayInTheWindow(Ending::kCloseTheWindow, true);
  EXPECT_EQ(err.find("no voice"), std::string::npos) << err;
  const std::string script = dir.Read("sitting.txt");
  EXPECT_NE(script.find("\nvoice on\n"), std::string::npos) << script;
  EXPECT_NE(script.find("\nclose\n"), std::string::npos) << script;
  ExpectTheSame(window, PlayHeadless(script), script);
}

// An arrow key as the window's keyboard gives it.
struct Arrow {
  SDL_Keycode keycode;
  SDL_Scancode scancode;
};
constexpr Arrow kLeft{SDLK_LEFT, SDL_SCANCODE_LEFT};
constexpr Arrow kRight{SDLK_RIGHT, SDL_SCANCODE_RIGHT};
constexpr Arrow kUp{SDLK_UP, SDL_SCANCODE_UP};
constexpr Arrow kDown{SDLK_DOWN, SDL_SCANCODE_DOWN};

class RecordedCottageWindow : public RecordedWindowSitting {
 protected:
  RecordedCottageWindow()
      : RecordedWindowSitting(
            '1', [] { return std::make_unique<episode1::ChapterOne>(); },
            state::PlayerRecord::Fresh("Tom", 1, 9, 'M'), testing::HandedOnBlock(1, 12000, 1)) {
    block[state::handoff_byte::kAge - 1] = 9;
    state::HandoffFile(dir.path() / "handoff.bin").Replace(block);
  }
};

// The child walks the cottage while the fire spreads: arrow keys tapped a
// quarter of a second apart by the chapter's clock, one held down so the
// window repeats it, then the window closed in the middle of the walk.
TEST_F(RecordedCottageWindow, ACottageWalkedWithTheArrowKeysPlaysAgainToTheSamePicture) {
  // From the front door into the living room, never as far as its door.
  const Arrow taps[] = {kLeft, kLeft, kLeft, kLeft, kLeft, kUp, kDown, kLeft, kRight, kLeft};
  std::size_t tapped = 0;
  float next_s = -1.0F;
  enum class Held { kNot, kHeldDown, kLetGo } held = Held::kNot;
  bool in_the_cottage = false;
  const SittingEnd window = PlayInTheWindow([&](platform::Machine& machine) {
    if (!Shows(machine, "E=Examine  O=Open  T=Take")) {
      // Out of the cottage, or a story screen: the walk went elsewhere.
      if (in_the_cottage) PushQuit();
      return;
    }
    in_the_cottage = true;
    const float now_s = machine.Timer();
    if (next_s < 0.0F) next_s = now_s + 0.5F;
    if (now_s < next_s) return;
    next_s = now_s + 0.25F;
    if (tapped < std::size(taps)) {
      PushKey(taps[tapped].keycode, taps[tapped].scancode);
      ++tapped;
    } else if (held == Held::kNot) {
      PushKeyEvent(SDL_KEYDOWN, kLeft.keycode, kLeft.scancode);
      held = Held::kHeldDown;
      next_s = now_s + 0.6F;
    } else if (held == Held::kHeldDown) {
      PushKeyEvent(SDL_KEYUP, kLeft.keycode, kLeft.scancode);
      held = Held::kLetGo;
    } else {
      PushQuit();
    }
  });
  EXPECT_EQ(held, Held::kLetGo) << last_screen.text;
  ExpectAClosedSittingPlaysAgain(window);
}

state::HandoffBlock::Bytes AfterChapterThree() {
  state::HandoffBlock::Bytes bytes = testing::HandedOnBlock(1, 8000, 1);
  bytes[state::handoff_byte::kLauncherNote - 1] = 3;
  bytes[state::handoff_byte::kHelicopter - 1] = 3;
  bytes[state::handoff_byte::kTicket - 1] = 8;
  bytes[state::handoff_byte::kChapterThreeScore - 1] = 71;
  return bytes;
}

state::PlayerRecord TomAfterChapterThree() {
  state::PlayerRecord tom = state::PlayerRecord::Fresh("Tom", 1, 9, 'M');
  tom.set_chapters_done(3);
  tom.set_capital(8000);
  tom.set_amount_one(3);
  tom.set_amount_two(8);
  tom.set_chapter_three_score(71);
  return tom;
}

class RecordedFlightWindow : public RecordedWindowSitting {
 protected:
  RecordedFlightWindow()
      : RecordedWindowSitting(
            '4', [] { return std::make_unique<episode4::ChapterFour>(); }, TomAfterChapterThree(),
            AfterChapterThree()) {}
};

Uint32 CloseTheWindow(Uint32 /*interval_ms*/, void* /*unused*/) {
  PushQuit();
  return 0;
}

// The child reads the two pages and closes the window as the line of the
// second flight is drawn: the program looks for no key while it flies, so
// the close comes from SDL's timer, eight seconds after the key: the line
// sets off some five seconds after it and is drawn for five more.
TEST_F(RecordedFlightWindow, AFlightClosedOnPlaysAgainToTheSameLine) {
  int stage = 0;
  SDL_TimerID timer = 0;
  const SittingEnd window = PlayInTheWindow([&](platform::Machine& machine) {
    if (!Shows(machine, "Press <RETURN> to continue >")) return;
    if (stage == 0 || (stage == 1 && Shows(machine, "are seeking."))) {
      PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
      if (++stage == 2) timer = SDL_AddTimer(8000, &CloseTheWindow, nullptr);
    }
  });
  if (timer != 0) SDL_RemoveTimer(timer);
  EXPECT_EQ(stage, 2) << last_screen.text;
  ExpectAClosedSittingPlaysAgain(window);
}

}  // namespace
}  // namespace korindel
