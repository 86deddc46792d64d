// A child leaves London in the middle in a real window, by closing it or
// with the game killed at once, and signs in again: yes brings back the
// very screen with the same information and cash, and the chapter goes on
// as if it had been played straight.
#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/chapter_keeper.h"
#include "driver/headless_command.h"
#include "driver/left_chapter.h"
#include "driver/screen_checksum.h"
#include "driver/window_run.h"
#include "episode3/chapter_three.h"
#include "frontends/sdl/sdl_front_end.h"
#include "launcher/launcher.h"
#include "machine/clock.h"
#include "machine/screen_image.h"
#include "machine/screen_text.h"
#include "state/player_record.h"
#include "tests/frontends/sdl/differing_pixels.h"
#include "tests/frontends/sdl/sdl_events.h"
#include "tests/frontends/sdl/test_window_place.h"
#include "tests/support/player_store.h"
#include "tests/support/temporary_directory.h"

namespace korindel {
namespace {

using ::korindel::testing::PushKey;
using ::korindel::testing::PushQuit;
using ::korindel::testing::PushText;
using ::korindel::testing::TemporaryDirectory;
using platform::Machine;
using platform::sdl::WindowFrontEnd;

namespace fs = std::filesystem;

constexpr const char* kEnter = "\r";
constexpr const char* kEscape = "\x1b";
constexpr const char* kQuestion = "Last time you left Chapter 3 midway. Carry on from there? (Y/N)";
constexpr const char* kLeftChapterFile = "left-chapter-1.txt";
// How long the test waits for the game to show what a move waits for, and
// for the killed sitting to get to the museum: generous, so that a loaded
// machine makes the test slower, never red, and a game that never shows
// it makes the test fail rather than hang.
constexpr std::chrono::seconds kLongestMove{90};
constexpr int kPatience_ms = 240000;

// One thing the child does: once the screen shows `wait`, presses Enter
// (kEnter) or Esc (kEscape) or types `key`, or only looks on (no key). A move with no wait
// notes the screen as it stands.
struct Move {
  const char* wait;
  const char* key;
};
using Road = std::vector<Move>;
constexpr Move kNote{nullptr, nullptr};

Road operator+(Road road, const Road& more) {
  road.insert(road.end(), more.begin(), more.end());
  return road;
}

// Tom types his name; the launcher offers chapter three, where he left off.
Road SignIn() {
  return {{"Please type in your Name", "tom"},
          {"Please type in your Name", kEnter},
          {"you left off? > Y", kEnter}};
}
Road Visit(const char* menu_entry) {
  return {{menu_entry, " "}};
}
Road Continue() {
  return {{"Press <RETURN> to continue", kEnter}};
}
// The briefing read, Lloyds visited (a thing found, money spent) and the
// Maritime Museum chosen.
Road IntoLondon() {
  return Road{{"6)  Facts about the Korindel.", nullptr},
              {"Press <RETURN> to continue", kEnter},
              {"be less expensive than you expect.", nullptr},
              {"Press <RETURN> to continue", kEnter}} +
         Visit("3. Lloyds") + Continue() + Visit("13. National Maritime Museum");
}
// The museum's page, whole, noted.
Road AtTheMuseum() {
  return {
      {"THE NATIONAL MARITIME MUSEUM", nullptr}, {"Press <RETURN> to continue", nullptr}, kNote};
}
// On to the next place's page, noted.
Road ToTheBritishMuseum() {
  return Continue() + Visit("29. The British Museum") +
         Road{{"THE BRITISH MUSEUM", nullptr}, {"Press <RETURN> to continue", nullptr}, kNote};
}
// Back on the menu line, the chapter given up by Esc.
Road GiveUp() {
  return Continue() + Road{{"Information Collected", kEscape}, {"Exit program, are you sure", "y"}};
}

// The road as a script for the headless game; note N is the screen file note-N.txt.
std::string ScriptOf(const Road& road) {
  std::string script;
  int notes = 0;
  for (const Move& move : road) {
    if (move.wait == nullptr) {
      script += "screen note-" + std::to_string(++notes) + ".txt\n";
      continue;
    }
    script += "wait \"" + std::string(move.wait) + "\"\n";
    if (move.key == nullptr) continue;
    const std::string_view key = move.key;
    script += key == kEnter ? "key enter\n"
              : key == " "  ? "key space\n"
                            : "type \"" + std::string(key) + "\"\n";
  }
  return script;
}

// A screen as the game and the window had it.
struct Moment {
  std::string text;
  std::uint64_t checksum = 0;
  platform::ScreenImage window;
  platform::CursorState cursor;
};

Moment MomentOf(Machine& machine, WindowFrontEnd& front_end) {
  return {platform::ScreenAsUtf8(machine.video()), driver::ScreenChecksum(machine),
          front_end.CaptureWindow(machine), machine.video().cursor()};
}

// A moment kept in a folder by another process, and read back.
void KeepMoment(const Moment& moment, const fs::path& folder) {
  std::ofstream(folder / "screen.txt", std::ios::binary) << moment.text;
  std::ofstream picture(folder / "picture", std::ios::binary);
  picture << moment.checksum << ' ' << moment.window.width << ' ' << moment.window.height << ' '
          << moment.cursor.row << ' ' << moment.cursor.column << '\n';
  picture.write(reinterpret_cast<const char*>(moment.window.rgb.data()),
                static_cast<std::streamsize>(moment.window.rgb.size()));
}
std::optional<Moment> KeptMoment(const fs::path& folder) {
  std::ifstream text(folder / "screen.txt", std::ios::binary);
  std::ifstream picture(folder / "picture", std::ios::binary);
  if (!text || !picture) return std::nullopt;
  Moment moment;
  moment.text.assign(std::istreambuf_iterator<char>(text), {});
  picture >> moment.checksum >> moment.window.width >> moment.window.height >> moment.cursor.row >>
      moment.cursor.column;
  picture.get();
  moment.window.rgb.resize(static_cast<std::size_t>(moment.window.width) *
                           static_cast<std::size_t>(moment.window.height) * 3);
  picture.read(reinterpret_cast<char*>(moment.window.rgb.data()),
               static_cast<std::streamsize>(moment.window.rgb.size()));
  if (!picture) return std::nullopt;
  return moment;
}

void ExpectTheSameScreen(const Moment& back, const Moment& left) {
  EXPECT_EQ(back.text, left.text);
  EXPECT_EQ(driver::ChecksumText(back.checksum), driver::ChecksumText(left.checksum));
  ASSERT_EQ(back.window.width, left.window.width);
  ASSERT_EQ(back.window.height, left.window.height);
  EXPECT_EQ(testing::DifferingPixels(back.window, left.window, left.cursor), 0);
}

// Makes a road's moves in the window, one at each wait for a key once
// the key before has reached the game, and hears of each note; once all
// are made, `then` is called at each wait for a key. A move the game does
// not come to within kLongestMove closes the window.
class Walk {
 public:
  using Heard = std::function<void(Machine&, WindowFrontEnd&)>;
  Walk(Road road, Heard noted, Heard then)
      : road_(std::move(road)), noted_(std::move(noted)), then_(std::move(then)) {}

  bool done() const { return next_ == road_.size(); }
  // Where it stopped, for a failure's message.
  std::string where() const {
    if (done()) return "at the end";
    const std::string waiting = road_[next_].wait == nullptr
                                    ? std::string("at a note")
                                    : "waiting for \"" + std::string(road_[next_].wait) + "\"";
    return gave_up_ ? "gave up " + waiting : waiting;
  }

  void KeysWanted(Machine& machine, WindowFrontEnd& front_end) {
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE || gave_up_) return;
    if (done()) {
      if (then_) then_(machine, front_end);
      return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - moved_ > kLongestMove) {
      gave_up_ = true;
      PushQuit();
      return;
    }
    const Move& move = road_[next_];
    if (move.wait == nullptr) {
      ++next_;
      moved_ = now;
      noted_(machine, front_end);
      return;
    }
    if (!platform::ScreenShows(machine.video(), move.wait)) return;
    ++next_;
    moved_ = now;
    if (move.key == nullptr) return;
    if (std::string_view(move.key) == kEnter) {
      PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    } else if (std::string_view(move.key) == kEscape) {
      PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    } else {
      PushText(move.key);
    }
  }

 private:
  Road road_;
  std::size_t next_ = 0;
  Heard noted_;
  Heard then_;
  std::chrono::steady_clock::time_point moved_ = std::chrono::steady_clock::now();
  bool gave_up_ = false;
};

// The game played in a child process, as the program runs apart from
// whoever starts it, so that it can be killed outright (a task manager,
// the power going off). The child says through a pipe when it is ready.
// The test runs in a ctest entry of its own, so no window has been opened
// in the process before the fork.
class ChildSitting {
 public:
  explicit ChildSitting(const std::function<void(int ready_fd)>& play) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      play(ends[1]);
      ::_exit(1);  // the sitting ended of itself: never killed
    }
    ::close(ends[1]);
    ready_fd_ = ends[0];
  }
  ~ChildSitting() {
    Kill();
    if (ready_fd_ >= 0) ::close(ready_fd_);
  }
  ChildSitting(const ChildSitting&) = delete;
  ChildSitting& operator=(const ChildSitting&) = delete;

  // True once the child said it is ready; false when it ended first or
  // never said so within the cap.
  bool WaitUntilReady() {
    if (pid_ <= 0) return false;
    pollfd ready{ready_fd_, POLLIN, 0};
    int polled = 0;
    do {
      polled = ::poll(&ready, 1, kPatience_ms);
    } while (polled < 0 && errno == EINTR);
    char byte = 0;
    return polled == 1 && ::read(ready_fd_, &byte, 1) == 1;
  }
  // Kills the child with SIGKILL; its wait status.
  int Kill() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
      }
      pid_ = -1;
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int ready_fd_ = -1;
  int status_ = 0;
};

// What the road played straight through, headless, left: the screen at
// each note, the player file and the block.
struct Straight {
  std::vector<std::string> notes;
  std::string player_file;
  std::string block;
};

class CarryOnWindow : public ::testing::Test {
 protected:
  CarryOnWindow() {
    registry.Add(common::kDispatchLauncher, [] { return std::make_unique<launcher::Launcher>(); });
    registry.Add('3', [] { return std::make_unique<episode3::ChapterThree>(); });
    // Tom has finished chapter two; at level 5 London's menu line moves
    // fastest, which keeps the test short.
    state::PlayerRecord tom = state::PlayerRecord::Fresh("TOM", 5, 9, 'M');
    tom.set_chapters_done(2);
    tom.set_chapter_two_score(60);
    tom.set_chapter_two_variant(2);
    testing::StorePlayers(dir.path(), {tom});
  }

  int PlayInTheWindow(Walk& walk) {
    driver::WindowRunPlace place = testing::TestWindowPlace("korindel-play");
    place.window_opened = [&](WindowFrontEnd& front_end) {
      front_end.set_keys_wanted([&](Machine& machine) { walk.KeysWanted(machine, front_end); });
    };
    const driver::RunOutput output{[](std::string_view) {},
                                   [this](std::string_view text) { err += text; }};
    const std::string data = dir.path().string();
    return driver::RunWindowGame({"--dir", data, "--scale", "1"}, registry, place, output);
  }

  Straight PlayStraight(const Road& road) {
    TemporaryDirectory straight;
    fs::copy_file(dir.path() / "korindel.dat", straight.path() / "korindel.dat");
    straight.Write("road.txt", ScriptOf(road));
    const std::string folder = straight.path().string();
    const std::string script = (straight.path() / "road.txt").string();
    std::string said;
    const driver::RunOutput output{[](std::string_view) {},
                                   [&](std::string_view text) { said += text; }};
    EXPECT_EQ(
        driver::RunHeadlessCommand(
            {"--headless", "--script", script, "--dir", folder, "--out", folder}, registry, output),
        driver::kExitCompleted)
        << said;
    Straight result{{}, straight.Read("korindel.dat"), straight.Read("handoff.bin")};
    for (int note = 1; fs::exists(straight.path() / ("note-" + std::to_string(note) + ".txt"));
         ++note) {
      result.notes.push_back(straight.Read("note-" + std::to_string(note) + ".txt"));
    }
    return result;
  }

  TemporaryDirectory dir;
  driver::ProgramRegistry registry;
  std::string err;
};

TEST_F(CarryOnWindow, ClosedAtTheMuseumTheChildCarriesOnThereAndTheChapterGoesOnAsPlayedStraight) {
  const Straight straight =
      PlayStraight(SignIn() + IntoLondon() + AtTheMuseum() + ToTheBritishMuseum());
  ASSERT_EQ(straight.notes.size(), 2u);
  const std::string record_before = dir.Read("korindel.dat");

  std::optional<Moment> left;
  Walk leaving(
      SignIn() + IntoLondon() + AtTheMuseum(),
      [&](Machine& machine, WindowFrontEnd& front_end) { left = MomentOf(machine, front_end); },
      [](Machine&, WindowFrontEnd&) { PushQuit(); });
  EXPECT_EQ(PlayInTheWindow(leaving), driver::kWindowExitDone) << err;
  ASSERT_TRUE(left) << leaving.where();
  EXPECT_EQ(left->text, straight.notes[0]);
  ASSERT_TRUE(fs::exists(dir.path() / kLeftChapterFile));

  std::vector<Moment> back;
  Walk coming_back(
      SignIn() + Road{{kQuestion, "y"}} + AtTheMuseum() + ToTheBritishMuseum() + GiveUp(),
      [&](Machine& machine, WindowFrontEnd& front_end) {
        back.push_back(MomentOf(machine, front_end));
      },
      nullptr);
  EXPECT_EQ(PlayInTheWindow(coming_back), driver::kWindowExitDone) << err;
  ASSERT_TRUE(coming_back.done()) << coming_back.where();
  ASSERT_EQ(back.size(), 2u);
  ExpectTheSameScreen(back[0], *left);
  // The next place shows what it shows played straight, the information
  // collected and the cash on its status line too.
  EXPECT_EQ(back[1].text, straight.notes[1]);
  // Given up, as the game means a chapter to end: nothing is left in the
  // middle any more, and the record is as it was.
  EXPECT_FALSE(fs::exists(dir.path() / kLeftChapterFile));
  EXPECT_EQ(dir.Read("korindel.dat"), record_before);
}

TEST_F(CarryOnWindow, KilledAtTheMuseumTheGameCarriesOnThereNextTime) {
  const Straight straight =
      PlayStraight(SignIn() + IntoLondon() + AtTheMuseum() + ToTheBritishMuseum());
  ASSERT_EQ(straight.notes.size(), 2u);

  TemporaryDirectory seen;  // what the killed sitting saw at the museum
  {
    ChildSitting killed([&](int ready_fd) {
      std::optional<double> noted_at_s;
      bool told = false;
      Walk leaving(
          SignIn() + IntoLondon() + AtTheMuseum(),
          [&](Machine& machine, WindowFrontEnd& front_end) {
            KeepMoment(MomentOf(machine, front_end), seen.path());
            noted_at_s = machine.precise_time();
          },
          [&](Machine& machine, WindowFrontEnd&) {
            // Killed once the clock has gone past a flush of what was played.
            if (told || platform::ClockAhead(*noted_at_s, machine.precise_time()) <
                            driver::ChapterKeeper::kFlushEvery_s + 0.5) {
              return;
            }
            told = ::write(ready_fd, "k", 1) == 1;
          });
      PlayInTheWindow(leaving);
      seen.Write("err.txt", err + leaving.where());
    });
    ASSERT_TRUE(killed.WaitUntilReady()) << seen.Read("err.txt");
    const int status = killed.Kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  }
  const std::optional<Moment> left = KeptMoment(seen.path());
  ASSERT_TRUE(left);
  EXPECT_EQ(left->text, straight.notes[0]);
  // What was kept reads whole, with no close: the sitting was cut off.
  const std::string kept = dir.Read(kLeftChapterFile);
  const driver::LeftChapterOrWhy parsed = driver::ParseLeftChapter(kept);
  ASSERT_TRUE(parsed.left) << parsed.why;
  EXPECT_EQ(parsed.left->chapter, 3);
  EXPECT_EQ(parsed.left->player, "1");
  EXPECT_EQ(kept.find("\nclose"), std::string::npos);

  std::vector<Moment> back;
  Walk coming_back(
      SignIn() + Road{{kQuestion, "y"}} + AtTheMuseum() + ToTheBritishMuseum(),
      [&](Machine& machine, WindowFrontEnd& front_end) {
        back.push_back(MomentOf(machine, front_end));
      },
      [](Machine&, WindowFrontEnd&) { PushQuit(); });
  EXPECT_EQ(PlayInTheWindow(coming_back), driver::kWindowExitDone) << err;
  ASSERT_EQ(back.size(), 2u) << coming_back.where();
  ExpectTheSameScreen(back[0], *left);
  EXPECT_EQ(back[1].text, straight.notes[1]);
}

}  // namespace
}  // namespace korindel
