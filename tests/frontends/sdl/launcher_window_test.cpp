// The game in a real window under a virtual display: the launcher's screen
// as the window shows it, signing in with typed keys, and closing the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/headless_command.h"
#include "driver/window_run.h"
#include "frontends/headless/headless_front_end.h"
#include "frontends/sdl/sdl_front_end.h"
#include "launcher/launcher.h"
#include "machine/screen_image.h"
#include "machine/screen_text.h"
#include "machine/stop_running.h"
#include "state/data_folder_lock.h"
#include "state/handoff_block.h"
#include "tests/frontends/sdl/differing_pixels.h"
#include "tests/frontends/sdl/recorded_start.h"
#include "tests/frontends/sdl/sdl_events.h"
#include "tests/frontends/sdl/test_window_place.h"
#include "tests/support/temporary_directory.h"

namespace korindel {
namespace {

using ::korindel::testing::DifferingPixels;
using ::korindel::testing::PushKey;
using ::korindel::testing::PushQuit;
using ::korindel::testing::PushText;

namespace fs = std::filesystem;
using testing::TemporaryDirectory;

// Seeing this text on the screen is how the tests know that the launcher has reached its name
// field, in the window and headless alike.
constexpr const char* kNamePrompt = "Please type in your Name";

// The letters go in as text and Return as a key, because a key-down of a plain letter gives no key
// of its own.
void PushAnswer(const char* text) {
  PushText(text);
  PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
}

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, so callers check the size or the contents.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Stands in for chapter one: notes what it was started with and stops the game.
struct ChapterOneSeen {
  // Stays 0 if the chapter never ran, which the closing test relies on.
  int dispatch_code = 0;
  std::string player_file;
  std::string screen;  // what the launcher left on the screen
};

class RecordingChapter final : public common::Program {
 public:
  explicit RecordingChapter(ChapterOneSeen& seen) : seen_(seen) {}
  void Run(common::ProgramContext& context) override {
    // Must be read before the last line of Run writes the stop code over the same byte.
    seen_.dispatch_code = context.handoff.Read(state::handoff_byte::kDispatch);
    seen_.player_file = FileText(context.data_directory / "korindel.dat");
    seen_.screen = platform::ScreenAsUtf8(context.machine.video());
    // Ends the game here; the tests then find '9' in the handoff file, while seen keeps the code
    // the chapter was started with.
    context.handoff.Write(state::handoff_byte::kDispatch, common::kDispatchStop);
  }

 private:
  // A reference into the fixture, because the driver makes the chapter through the registry and
  // the test has no other way to reach what it saw.
  ChapterOneSeen& seen_;
};

class LauncherWindow : public ::testing::Test {
 protected:
  LauncherWindow() {
    registry.Add(common::kDispatchLauncher, [] { return std::make_unique<launcher::Launcher>(); });
    registry.Add('1', [this] { return std::make_unique<RecordingChapter>(seen); });
  }

  // Runs the game in a window at scale 1; at each wait for a key, on_keys
  // sees the machine and the window.
  int Play(const std::function<void(platform::Machine&, platform::sdl::WindowFrontEnd&)>& on_keys,
           std::string_view scale = "1", const std::vector<std::string_view>& more = {}) {
    // Needs a name of its own: args holds only views, and this string must live until the run
    // returns.
    const std::string data = dir.path().string();
    driver::WindowRunPlace place = testing::TestWindowPlace("korindel-play");
    // The front end exists only once the window is open, so the key callback is hung on it from
    // here. The captures by reference hold because RunWindowGame returns before Play does.
    place.window_opened = [&](platform::sdl::WindowFrontEnd& front_end) {
      front_end.set_keys_wanted([&](platform::Machine& machine) { on_keys(machine, front_end); });
    };
    const driver::RunOutput output{[this](std::string_view text) { out += text; },
                                   [this](std::string_view text) { err += text; }};
    std::vector<std::string_view> args = {"--dir", data};
    // An empty scale leaves the option out, so the window picks its own size; "1" gives --dir DIR
    // --scale 1, with the options in more after that.
    if (!scale.empty()) args.insert(args.end(), {"--scale", scale});
    args.insert(args.end(), more.begin(), more.end());
    return driver::RunWindowGame(args, registry, place, output);
  }

  state::HandoffFile Handoff() const { return state::HandoffFile(dir.path() / "handoff.bin"); }

  TemporaryDirectory dir;
  driver::ProgramRegistry registry;
  ChapterOneSeen seen;
  std::string out;
  std::string err;
};

// The launcher run headless up to its name field: the screen and its cursor there.
struct HeadlessMoment {
  platform::ScreenImage image;
  platform::CursorState cursor;
};

// Lets the launcher run until it waits for a key at the name field, takes the picture and the
// cursor, and then throws to get out, since no key will come. Waits on earlier screens pass by
// untouched.
class StopAtText final : public platform::HeadlessDirector {
 public:
  explicit StopAtText(HeadlessMoment& moment) : moment_(moment) {}
  void Tick(platform::Machine&) override {}
  void KeysWanted(platform::Machine& machine) override {
    if (!platform::ScreenShows(machine.video(), kNamePrompt)) return;
    moment_.image = platform::RenderScreen(machine.video(), machine.graphics().palette(),
                                           machine.graphics().background());
    moment_.cursor = machine.video().cursor();
    // Thrown only after both copies are made; HeadlessNameField catches it and returns the moment.
    throw platform::StopRunning{};
  }

 private:
  HeadlessMoment& moment_;
};

HeadlessMoment HeadlessNameField(const fs::path& data_directory) {
  HeadlessMoment moment;
  StopAtText director(moment);
  // 12 * 3600 is 43200, twelve hours in seconds.
  platform::HeadlessFrontEnd front_end(12 * 3600.0, &director);
  platform::Machine machine(front_end);
  state::HandoffBlock handoff;
  // No driver runs here, so the block is filled by hand, with the same 'C' and '0' that a handoff
  // file made by the driver is expected to hold.
  handoff.Write(state::handoff_byte::kDriveLetter, 'C');
  handoff.Write(state::handoff_byte::kDispatch, '0');
  common::ProgramContext context{machine, handoff, data_directory};
  // The throw from StopAtText is the normal way out. Should the launcher return by itself, the
  // moment comes back unfilled and the size checks in the caller fail.
  try {
    launcher::Launcher().Run(context);
  } catch (const platform::StopRunning&) {
  }
  return moment;
}

TEST_F(LauncherWindow, TheWindowShowsWhatTheHeadlessScreenshotShows) {
  platform::ScreenImage window_pixels;
  EXPECT_EQ(Play([&](platform::Machine& machine, platform::sdl::WindowFrontEnd& front_end) {
              if (!platform::ScreenShows(machine.video(), kNamePrompt)) return;
              // Taken once only: the program may look for a key again before the quit is acted on,
              // and the first picture is the one to keep.
              if (window_pixels.width == 0) window_pixels = front_end.CaptureWindow(machine);
              PushQuit();
            }),
            driver::kWindowExitDone)
      << err;
  // A folder of its own, so that the headless launcher also starts with no player file and no
  // handoff file.
  TemporaryDirectory headless_dir;
  const HeadlessMoment headless = HeadlessNameField(headless_dir.path());
  ASSERT_EQ(window_pixels.width, headless.image.width);
  ASSERT_EQ(window_pixels.height, headless.image.height);
  ASSERT_TRUE(headless.cursor.visible);
  EXPECT_EQ(DifferingPixels(window_pixels, headless.image, headless.cursor), 0);
}

TEST_F(LauncherWindow, At4To3EveryWindowPixelShowsItsNearestScreenPixel) {
  platform::ScreenImage window_pixels;
  platform::ScreenImage screenshot;
  platform::CursorState cursor;
  bool typed = false;
  EXPECT_EQ(Play(
                [&](platform::Machine& machine, platform::sdl::WindowFrontEnd& front_end) {
                  if (!platform::ScreenShows(machine.video(), kNamePrompt)) return;
                  // The first wait types the name and leaves; a later wait takes the picture, so
                  // the window has had to draw the letters over a screen it was already showing.
                  if (!typed) {  // a change drawn on its own, then looked at
                    PushText("Lucy");
                    typed = true;
                    return;
                  }
                  window_pixels = front_end.CaptureWindow(machine);
                  // Rendered in the same callback as the capture, so both show the same moment of
                  // the machine.
                  screenshot = platform::RenderScreen(machine.video(), 1, 0);
                  cursor = machine.video().cursor();
                  PushQuit();
                },
                ""),
            driver::kWindowExitDone)
      << err;
  // Without this an empty capture would pass: 0 * 3 equals 0 * 4, and the loops would compare
  // nothing.
  ASSERT_GT(window_pixels.width, 0);
  EXPECT_EQ(window_pixels.width * 3, window_pixels.height * 4);
  int differing = 0;
  for (int y = 0; y < window_pixels.height; ++y) {
    for (int x = 0; x < window_pixels.width; ++x) {
      // Whole-number division rounds down, so the last pixel stays inside the screenshot: with a
      // window 800 wide and a screenshot 640 wide, x = 799 gives 511360 / 800 = 639.
      const int screen_x = x * screenshot.width / window_pixels.width;
      const int screen_y = y * screenshot.height / window_pixels.height;
      const bool cursor_line = screen_y / 16 == cursor.row && screen_x / 8 == cursor.column &&
                               screen_y % 16 >= 13 && screen_y % 16 <= 14;
      if (!cursor_line && !(window_pixels.at(x, y) == screenshot.at(screen_x, screen_y))) {
        ++differing;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(LauncherWindow, ANewPlayerTypesNameAgeAndSexAndChapterOneIsNext) {
  Handoff().Write(state::handoff_byte::kChampion,
                  1);  // the last sitting's Champion flag is gone, as at switching on
  int answered = 0;
  const char* const prompts[] = {kNamePrompt, "How old are you?", "Are you a Boy or a Girl?"};
  const char* const answers[] = {"Lucy", "10", "g"};
  // Starts at -1 so that a comparison that never took place cannot pass as 0 differing pixels.
  int differing_at_last_prompt = -1;
  EXPECT_EQ(Play([&](platform::Machine& machine, platform::sdl::WindowFrontEnd& front_end) {
              // The count picks both the prompt to wait for and its answer, so each answer is
              // typed once and in order. The test for < 3 must come first, as it keeps the index
              // inside the arrays.
              if (answered < 3 && platform::ScreenShows(machine.video(), prompts[answered])) {
                if (answered == 2) {
                  // After the window has drawn only what changed, key by key.
                  differing_at_last_prompt = DifferingPixels(
                      front_end.CaptureWindow(machine),
                      platform::RenderScreen(machine.video(), 1, 0), machine.video().cursor());
                }
                PushAnswer(answers[answered++]);
              }
            }),
            driver::kWindowExitDone)
      << err;
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(differing_at_last_prompt, 0);
  EXPECT_EQ(seen.dispatch_code, '1');
  // One player record is 36 bytes, so exactly one player was stored.
  ASSERT_EQ(seen.player_file.size(), 36u);
  EXPECT_EQ(seen.player_file.substr(0, 4), "Lucy");
  EXPECT_EQ(Handoff().Read(state::handoff_byte::kDispatch), '9');
  EXPECT_EQ(Handoff().Read(state::handoff_byte::kDriveLetter), 'C');
  EXPECT_EQ(Handoff().Read(state::handoff_byte::kChampion), 0);
  // The data directory was made for the player, with the game's help file.
  EXPECT_TRUE(fs::exists(dir.path() / "HELP" / "KORINDEL.HLP"));
}

// A parent records a sign-in in the window; the script, run headless at
// the clock and date its first lines name, signs in the same way.
TEST_F(LauncherWindow, ARecordedSittingPlaysAgainHeadlessToTheSameScreen) {
  const fs::path recording = dir.path() / "sitting.txt";
  const std::string record = recording.string();
  int answered = 0;
  const char* const prompts[] = {kNamePrompt, "How old are you?", "Are you a Boy or a Girl?"};
  // The quote and the backslash need escaping in a script's text.
  const char* const answers[] = {"Ma\"x\\", "9", "b"};
  EXPECT_EQ(Play(
                [&](platform::Machine& machine, platform::sdl::WindowFrontEnd&) {
                  if (answered < 3 && platform::ScreenShows(machine.video(), prompts[answered])) {
                    PushAnswer(answers[answered++]);
                  }
                },
                "1", {"--record", record}),
            driver::kWindowExitDone)
      << err;
  ASSERT_EQ(answered, 3);
  // A copy, because the replay's chapter writes into the same seen.
  const ChapterOneSeen window = seen;
  const state::HandoffBlock::Bytes window_block = Handoff().bytes();
  ASSERT_EQ(window.dispatch_code, '1');
  // The name has five characters, Ma"x\, and this looks at the first four; the backslash is
  // covered when the whole player files are compared below.
  ASSERT_EQ(window.player_file.substr(0, 4), "Ma\"x");

  // The second line is the command that plays it again.
  const std::string script = FileText(recording);
  const auto start = testing::StartOfRecording(script);
  ASSERT_TRUE(start) << script;
  const std::string& clock = start->clock;
  const std::string& date = start->date;

  // Cleared so that a replay that never reaches the chapter cannot pass on what the window run
  // left here.
  seen = {};
  // The replay needs an empty folder: in the first one the player has already signed in, and the
  // launcher would not start from the same state.
  const fs::path replay = dir.path() / "replay";
  fs::create_directories(replay);
  const std::string replay_dir = replay.string();
  std::string replay_out;
  const driver::RunOutput output{[&](std::string_view text) { replay_out += text; },
                                 [&](std::string_view text) { err += text; }};
  EXPECT_EQ(driver::RunHeadlessCommand({"--headless", "--script", record, "--dir", replay_dir,
                                        "--out", replay_dir, "--clock", clock, "--date", date},
                                       registry, output),
            driver::kExitCompleted)
      << err << script;
  EXPECT_EQ(seen.dispatch_code, '1');
  EXPECT_EQ(seen.screen, window.screen) << script;
  EXPECT_EQ(seen.player_file, window.player_file);
  EXPECT_EQ(state::HandoffFile(replay / "handoff.bin").bytes(), window_block);
}

TEST_F(LauncherWindow, ClosingTheWindowAbandonsTheGameAndKeepsThePlayerFile) {
  // 3 letters and 33 spaces make the 36 bytes of one record.
  const std::string record = "Amy" + std::string(33, ' ');
  dir.Write("korindel.dat", record);
  EXPECT_EQ(Play([&](platform::Machine& machine, platform::sdl::WindowFrontEnd&) {
              if (platform::ScreenShows(machine.video(), kNamePrompt)) PushQuit();
            }),
            driver::kWindowExitDone)
      << err;
  // Still 0, so the quit ended the whole game and did not move on to the chapter.
  EXPECT_EQ(seen.dispatch_code, 0);
  EXPECT_EQ(Handoff().Read(state::handoff_byte::kDispatch), '9');
  EXPECT_EQ(dir.Read("korindel.dat"), record);
}

TEST_F(LauncherWindow, OneProgramRunsAgainstTheHandoffFileAsItStands) {
  Handoff().Write(state::handoff_byte::kDispatch, '1');
  Handoff().Write(state::handoff_byte::kChampion, 1);
  driver::WindowRunPlace place = testing::TestWindowPlace("episode1");
  const driver::RunOutput output{[](std::string_view) {},
                                 [this](std::string_view text) { err += text; }};
  const std::string data = dir.path().string();
  EXPECT_EQ(driver::RunWindowProgram({"--dir", data, "--scale", "1"}, registry, '1', place, output),
            driver::kWindowExitDone)
      << err;
  EXPECT_EQ(seen.dispatch_code, '1');
  // Run as one program, the flag stays; a run of the whole game clears it, as the sign-in test
  // checks.
  EXPECT_EQ(Handoff().Read(state::handoff_byte::kChampion), 1);
  EXPECT_EQ(Handoff().Read(state::handoff_byte::kDriveLetter),
            0);  // whoever drives the programs sets the drive
}

// Nothing may write through Handoff() before the run, since the absent file is the case being
// tested. The code for the launcher, '0', is what a new file starts with, even though chapter '1'
// is the program run.
TEST_F(LauncherWindow, OneProgramWithoutAHandoffFileFindsItMadeAsTheDriverWould) {
  driver::WindowRunPlace place = testing::TestWindowPlace("episode1");
  const driver::RunOutput output{[](std::string_view) {},
                                 [this](std::string_view text) { err += text; }};
  const std::string data = dir.path().string();
  EXPECT_EQ(driver::RunWindowProgram({"--dir", data, "--scale", "1"}, registry, '1', place, output),
            driver::kWindowExitDone)
      << err;
  EXPECT_EQ(seen.dispatch_code, '0');  // not its code: it would stop the game
  EXPECT_EQ(Handoff().Read(state::handoff_byte::kDriveLetter), 'C');
}

// A second window on a folder another sitting has: the message that the
// game is open already, a key closes it, and no file of the folder is made.
TEST_F(LauncherWindow, ASecondWindowOnAFolderInUseSaysSoAndTouchesNothing) {
  // Plays the part of the first sitting, and must stay in scope until Play has returned for the
  // folder to count as in use.
  const state::DataFolderLock first_window(dir.path());
  bool shown = false;
  EXPECT_EQ(Play([&](platform::Machine& machine, platform::sdl::WindowFrontEnd&) {
              if (!platform::ScreenShows(machine.video(), "The game is open already,")) return;
              shown = platform::ScreenShows(machine.video(), "Please carry on playing there.");
              // No quit is pushed, so Return alone has to close the message and end the run.
              PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
            }),
            driver::kWindowExitFailed);
  EXPECT_TRUE(shown);
  EXPECT_NE(err.find("the game is open already"), std::string::npos) << err;
  // Looks for the three things a normal start leaves in the folder: the player file, the handoff
  // file and the help folder.
  EXPECT_FALSE(fs::exists(dir.path() / "korindel.dat"));
  EXPECT_FALSE(fs::exists(dir.path() / "handoff.bin"));
  EXPECT_FALSE(fs::exists(dir.path() / "HELP"));
}

}  // namespace
}  // namespace korindel
