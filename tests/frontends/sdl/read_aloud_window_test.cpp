// The screens read aloud in a real window, heard through SDL's disk sound
// driver: what the card played is a file of samples.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "driver/window_run.h"
#include "episode3/chapter_three.h"
#include "frontends/sdl/sdl_front_end.h"
#include "launcher/launcher.h"
#include "machine/screen_text.h"
#include "state/handoff_block.h"
#include "state/player_record.h"
#include "tests/frontends/sdl/sdl_events.h"
#include "tests/frontends/sdl/test_window_place.h"
#include "tests/support/chapter_settings.h"
#include "tests/support/player_store.h"
#include "tests/support/temporary_directory.h"

namespace korindel {
namespace {

using ::korindel::testing::PushKey;
using ::korindel::testing::PushQuit;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The card's samples (16-bit, mono, 44100 a second) as the disk driver wrote them.
std::vector<std::int16_t> Played(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::int16_t> samples(bytes.size() / 2);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

// Seconds of the samples that are not silence.
double VoicedSeconds(const std::vector<std::int16_t>& samples) {
  const auto voiced = std::count_if(samples.begin(), samples.end(),
                                    [](std::int16_t s) { return std::abs(s) > 50; });
  return static_cast<double>(voiced) / 44100.0;
}

class ReadAloudWindow : public ::testing::Test {
 protected:
  ReadAloudWindow() {
    registry.Add(common::kDispatchLauncher, [] { return std::make_unique<launcher::Launcher>(); });
    const char* const driver = SDL_getenv("SDL_AUDIODRIVER");
    kept_driver = driver != nullptr ? driver : "";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", sound_file.c_str(), 1);
  }
  ~ReadAloudWindow() override { ::setenv("SDL_AUDIODRIVER", kept_driver.c_str(), 1); }

  // The launcher in a window with the options given, at the name field,
  // until `done` says so from what the card has played (or a generous cap
  // runs out); `key` is typed once the name field shows.
  void PlayAtTheNameField(std::vector<std::string_view> args,
                          const std::function<bool(double voiced_s)>& done,
                          std::optional<std::pair<SDL_Keycode, SDL_Scancode>> key = {}) {
    const std::string data = dir.path().string();
    driver::WindowRunPlace place = testing::TestWindowPlace("korindel-play");
    std::optional<Clock::time_point> shown;
    bool typed = false;
    place.window_opened = [&](platform::sdl::WindowFrontEnd& front_end) {
      front_end.set_keys_wanted([&](platform::Machine& machine) {
        if (!platform::ScreenShows(machine.video(), "Please type in your Name")) return;
        if (!shown) shown = Clock::now();
        if (key && !typed) {
          PushKey(key->first, key->second);
          typed = true;
        }
        if (done(VoicedSeconds(Played(sound_file))) || Clock::now() - *shown > kCap) PushQuit();
      });
    };
    const driver::RunOutput output{[](std::string_view) {},
                                   [this](std::string_view text) { err += text; }};
    args.insert(args.end(), {"--dir", data, "--scale", "1"});
    driver::RunWindowGame(args, registry, place, output);
  }
  static constexpr auto kCap = std::chrono::seconds(60);

  testing::TemporaryDirectory dir;
  fs::path sound_file = dir.path() / "card.raw";
  driver::ProgramRegistry registry;
  std::string kept_driver;
  std::string err;
};

// What the voice says and when it stops is the host loop's and the
// narrator's, tested on simulated time; here the real voice reaches the card.
TEST_F(ReadAloudWindow, TheNameFieldIsSpokenIntoTheSoundCard) {
  PlayAtTheNameField({"--read-aloud"}, [](double voiced_s) { return voiced_s > 1.0; });
  EXPECT_EQ(err.find("no voice"), std::string::npos) << err;
  // "Please type in your Name" and the Help line: a second of speech and more.
  EXPECT_GT(VoicedSeconds(Played(sound_file)), 1.0) << err;
}

TEST_F(ReadAloudWindow, F11TurnsItOnInTheWindow) {
  PlayAtTheNameField(
      {}, [](double voiced_s) { return voiced_s > 1.0; }, std::pair{SDLK_F11, SDL_SCANCODE_F11});
  EXPECT_GT(VoicedSeconds(Played(sound_file)), 1.0) << err;
}

// Chapter three's briefing in the window: each page is heard before the
// child presses Enter, and then the menu line.
TEST_F(ReadAloudWindow, ChapterThreesBriefingIsHeardPageByPage) {
  constexpr double kHeardOfEachScreen_s = 0.5;
  registry.Add('3', [] { return std::make_unique<episode3::ChapterThree>(); });
  testing::StorePlayers(dir.path(), {state::PlayerRecord::Fresh("Tom", 1, 9, 'M')});
  state::HandoffBlock::Bytes block = testing::HandedOnBlock(1, 12000, 1);
  block[state::handoff_byte::kDispatch - 1] = '3';
  state::HandoffFile(dir.path() / "handoff.bin").Replace(block);

  std::vector<double> heard_by_screen;  // seconds of voice on the card as each screen is left
  std::optional<Clock::time_point> shown;
  std::string screen_shown;
  driver::WindowRunPlace place = testing::TestWindowPlace("episode3");
  place.window_opened = [&](platform::sdl::WindowFrontEnd& front_end) {
    front_end.set_keys_wanted([&](platform::Machine& machine) {
      const bool page = platform::ScreenShows(machine.video(), "Press <RETURN> to continue");
      const bool menu = platform::ScreenShows(machine.video(), "Cash Remaining");
      if (!page && !menu) return;
      const std::string screen = platform::ScreenRow(machine.video(), 10);
      if (screen != screen_shown) {
        screen_shown = screen;
        shown = Clock::now();
      }
      // Each screen until half a second of it has been heard, or a generous
      // cap: the menu's voice starts only once the page's has stopped. How
      // much more is heard is not held to a figure: a loaded machine drops
      // samples that come too late, as the card must.
      const double heard_s = VoicedSeconds(Played(sound_file));
      const double before_s = heard_by_screen.empty() ? 0.0 : heard_by_screen.back();
      if (heard_s - before_s <= kHeardOfEachScreen_s && Clock::now() - *shown < kCap) return;
      heard_by_screen.push_back(heard_s);
      shown = Clock::now() + std::chrono::hours(1);  // once per screen
      if (menu) {
        PushQuit();
      } else {
        PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
      }
    });
  };
  const driver::RunOutput output{[](std::string_view) {},
                                 [this](std::string_view text) { err += text; }};
  const std::string data = dir.path().string();
  driver::RunWindowProgram({"--dir", data, "--scale", "1", "--read-aloud"}, registry, '3', place,
                           output);
  ASSERT_EQ(heard_by_screen.size(), 3U) << err;
  double before_s = 0.0;
  for (const double heard_s : heard_by_screen) {
    EXPECT_GT(heard_s - before_s, kHeardOfEachScreen_s) << "each screen said aloud";
    before_s = heard_s;
  }
}

}  // namespace
}  // namespace korindel
