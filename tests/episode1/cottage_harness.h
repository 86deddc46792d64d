#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "common/chapter_run.h"
#include "common/exits.h"
#include "episode1/cottage_game.h"
#include "machine/screen_text.h"
#include "state/handoff_block.h"
#include "tests/support/each_chapter.h"
#include "tests/support/memory_disk.h"
#include "tests/support/test_machine.h"

namespace korindel::episode1 {

// One arrow key of a walk.
inline platform::KeyPress ArrowFor(Facing facing) {
  switch (facing) {
    case Facing::kLeft:
      return testing::Extended(platform::scan::kLeft);
    case Facing::kRight:
      return testing::Extended(platform::scan::kRight);
    case Facing::kUp:
      return testing::Extended(platform::scan::kUp);
    default:
      return testing::Extended(platform::scan::kDown);
  }
}

// What the screen showed each time the program waited (a tune, a pause, a
// flash), noted when it had changed, so a test can ask for a message that
// came and went.
class ScreenNotes {
 public:
  void Note(const platform::Machine& machine) {
    const platform::VideoMemory& video = machine.video();
    if (video.generation() == noted_generation_) return;
    noted_generation_ = video.generation();
    seen_.push_back(platform::ScreenAsUtf8(video));
  }
  // Every screen shown since the last call, as UTF-8 text.
  std::vector<std::string> TakeSeen() { return std::exchange(seen_, {}); }

 private:
  std::vector<std::string> seen_;
  std::uint64_t noted_generation_ = 0;
};

// Chapter one on a test machine, past its start-up: the test drives the
// exploration pass by pass and looks at the state and the screen.
class CottageHarness {
 public:
  explicit CottageHarness(double start_s = 10 * 3600.0, int level = 5, char sex = 'M',
                          bool champion = true)
      : front_end_(start_s), start_s_(start_s) {
    front_end_.OnEveryWait([this](const platform::Machine& m) { notes_.Note(m); });
    handoff.Write(state::handoff_byte::kDispatch, '1');
    player_.name = champion ? "Champion" : "Tom";
    player_.level = level;
    player_.sex = sex;
    player_.champion = champion;
    player_.record_number = 1;
    game.emplace(run, machine_, services.routines(), services.text(), player_,
                 CalendarDate{25, 12, 1990});
  }

  // The opening, and the figure at the front door.
  void EnterFromTheOpening() {
    game->Opening();
    game->EnterCottage();
  }
  // The cottage drawn and entered without the opening's tunes.
  void EnterDirectly() {
    game->PlaceItems();
    game->PrepareCottage();
    game->EnterCottage();
  }

  CottageState& state() { return game->state(); }
  platform::Machine& machine() { return machine_; }
  testing::TestFrontEnd& front_end() { return front_end_; }
  // Whether the text was on the screen at some moment since the last ask.
  bool Saw(std::string_view text) { return !ScreensShowing(text).empty(); }
  // The screens seen that showed the text, each as its 25 rows.
  std::vector<std::vector<std::string>> ScreensShowing(std::string_view text) {
    for (std::string& screen : notes_.TakeSeen()) seen_.push_back(std::move(screen));
    std::vector<std::vector<std::string>> showing;
    for (const std::string& screen : seen_) {
      if (screen.find(text) == std::string::npos) continue;
      std::vector<std::string> rows;
      std::size_t from = 0;
      for (std::size_t end = screen.find('\n'); end != std::string::npos;
           from = end + 1, end = screen.find('\n', from)) {
        rows.push_back(screen.substr(from, end - from));
      }
      showing.push_back(rows);
    }
    return showing;
  }
  // The 1-based row of a screen that holds the text, or 0.
  static int RowOf(const std::vector<std::string>& rows, std::string_view text) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].find(text) != std::string::npos) return static_cast<int>(r) + 1;
    }
    return 0;
  }
  void ForgetWhatWasSeen() {
    notes_.TakeSeen();
    seen_.clear();
  }
  // The tones heard since a moment of the clock.
  std::vector<double> TonesSince(double since_s) {
    std::vector<double> tones;
    for (const auto& segment :
         machine_.speaker().SegmentsBetween(since_s, machine_.precise_time() + 60)) {
      tones.push_back(segment.frequency_hz);
    }
    return tones;
  }
  int Pixel(int x, int y) { return machine().graphics().ReadPoint({x, y}); }
  platform::Point figure() { return {state().figure_x, state().figure_y}; }
  bool Shows(std::string_view text) { return platform::ScreenShows(machine().video(), text); }

  // One pass of the loop with a key (or none, then one tick passes).
  std::optional<WayOut> Pass(std::optional<platform::KeyPress> key) {
    if (hold_fire) state().fire_due_s = machine().Timer() + 3600;
    const std::optional<WayOut> way_out = game->ExplorationPass(key);
    if (!key) {
      machine().Idle();
      // In a script: once every key is taken, a moment without one.
      if (recording_pauses) keys_walked += "wait \"Object\"\nsleep 0.1\n";
    }
    return way_out;
  }
  std::optional<WayOut> Press(char character) {
    keys_walked += std::string("type \"") + character + "\"\n";
    return Pass(testing::Key(character));
  }
  std::optional<WayOut> Step(Facing facing) { return Pass(ArrowFor(facing)); }
  // Passes with no key until the clock has moved on by so many seconds.
  void StandStill(double seconds) {
    recording_pauses = false;
    for (int i = 0; i < static_cast<int>(seconds * platform::kTicksPerSecond); ++i) Pass({});
    recording_pauses = true;
  }

  // The arrow keys from the figure to a target on the floor shown. The game
  // itself is the judge: a second cottage on a machine of its own is shown
  // this screen, and each arrow key is pressed there from each place
  // reached, the footprints moving or not as the game decides. A step after
  // which the game does more than move them (the stairs, the dying man, a
  // way out) would end the walk early, so it is kept clear of unless it
  // reaches the target.
  std::vector<Facing> RouteTo(platform::Point target) {
    CottageHarness& judge = Judge();
    judge.LookAt(*this);
    const platform::Point start = figure();
    std::map<std::pair<int, int>, std::pair<std::pair<int, int>, Facing>> came_from;
    std::queue<CottageState> open;
    open.push(state());
    came_from[{start.x, start.y}] = {{start.x, start.y}, Facing::kNone};
    while (!open.empty()) {
      const CottageState at = open.front();
      open.pop();
      if (at.figure_x == target.x && at.figure_y == target.y) break;
      for (const Facing facing : {Facing::kLeft, Facing::kRight, Facing::kUp, Facing::kDown}) {
        const Tried tried = judge.Try(at, facing);
        if (!tried.moved) continue;
        const platform::Point next{tried.after.figure_x, tried.after.figure_y};
        if (came_from.contains({next.x, next.y})) continue;
        if (!(next == target) && tried.ends_the_walk) continue;
        came_from[{next.x, next.y}] = {{at.figure_x, at.figure_y}, facing};
        open.push(tried.after);
      }
    }
    std::vector<Facing> route;
    if (!came_from.contains({target.x, target.y})) {
      ADD_FAILURE() << "no way from (" << start.x << "," << start.y << ") to (" << target.x << ","
                    << target.y << ")";
      return route;
    }
    for (std::pair<int, int> at{target.x, target.y}; at != std::pair<int, int>{start.x, start.y};
         at = came_from[at].first) {
      route.insert(route.begin(), came_from[at].second);
    }
    return route;
  }
  // Walks there; gives the way out if the last step left the cottage.
  std::optional<WayOut> WalkTo(platform::Point target) {
    std::optional<WayOut> way_out;
    for (const Facing facing : RouteTo(target)) {
      keys_walked += KeyName(facing) + "\n";
      way_out = Step(facing);
    }
    EXPECT_EQ(figure(), target);
    return way_out;
  }

  state::HandoffBlock handoff;
  testing::MemoryDisk disk;
  std::optional<CottageGame> game;
  std::string keys_walked;  // the walk and the search as script lines
  bool recording_pauses = true;
  bool hold_fire = false;  // no flames, for a test of the drawings

 private:
  static std::string KeyName(Facing facing) {
    switch (facing) {
      case Facing::kLeft:
        return "key Left";
      case Facing::kRight:
        return "key Right";
      case Facing::kUp:
        return "key Up";
      default:
        return "key Down";
    }
  }
  // What an arrow key pressed from a place did in the judge's cottage.
  struct Tried {
    bool moved = false;
    bool ends_the_walk = false;  // the game did more than move the footprints
    CottageState after;          // the footprints where the key took them
  };
  // Thrown from a wait of the judge's machine after a step: the game went on
  // to a scene, a tune or the stairs.
  struct TheGameActed {};

  CottageHarness& Judge() {
    if (!judge_) {
      judge_ =
          std::make_unique<CottageHarness>(start_s_, player_.level, player_.sex, player_.champion);
      judge_->game->PrepareCottage();
      judge_->front_end().set_idle_limit(std::numeric_limits<long>::max());
      CottageHarness* judge = judge_.get();
      judge_->front_end().OnEveryWait([judge](const platform::Machine&) {
        if (judge->stop_at_any_wait_) throw TheGameActed{};
      });
    }
    return *judge_;
  }
  // Takes the other cottage's screen and state, and keeps its floor as the
  // footprints would leave it.
  void LookAt(CottageHarness& other) {
    machine().video().CopyFrom(other.machine().video().bytes());
    state() = other.state();
    game->HideFigure();
    machine().video().CopyTo(floor_);
  }
  // Presses the arrow key with the footprints as they were in `at`, the fire
  // held back, and looks at the screen as the child would: the footprints
  // moved if the picture changed. Then one pass goes by, as the next key of
  // a walk would: if the picture changes again or the game waits (the
  // stairs, the dying man's scene), the step does more than move them.
  Tried Try(const CottageState& at, Facing facing) {
    platform::VideoMemory& screen = machine().video();
    screen.CopyFrom(floor_);
    state() = at;
    state().fire_due_s = machine().Timer() + 3600;
    Tried tried;
    try {
      const std::optional<WayOut> way_out = game->ExplorationPass(ArrowFor(facing));
      tried.moved = screen.bytes() != floor_;
      if (!tried.moved) return tried;
      tried.after = state();
      tried.ends_the_walk = way_out.has_value();
      if (tried.ends_the_walk) return tried;
      const platform::VideoMemory::Bytes stepped = screen.bytes();
      stop_at_any_wait_ = true;
      game->ExplorationPass(std::nullopt);
      stop_at_any_wait_ = false;
      tried.ends_the_walk = screen.bytes() != stepped;
    } catch (...) {  // a wait after the step, a scene asking for keys, an exit
      stop_at_any_wait_ = false;
      tried.ends_the_walk = true;
    }
    return tried;
  }

  testing::TestFrontEnd front_end_;
  double start_s_;
  std::unique_ptr<CottageHarness> judge_;  // made at the first walk
  platform::VideoMemory::Bytes floor_{};   // the judge's: the floor it was shown
  bool stop_at_any_wait_ = false;
  ScreenNotes notes_;
  platform::Machine machine_{front_end_};
  std::vector<std::string> seen_;
  common::ProgramContext context_{machine_, handoff, ".", &disk};

 public:
  common::ProgramServices services{context_};
  common::ChapterRun run{services, testing::SettingsOfChapter(1, {})};

 private:
  common::ChapterPlayer player_;
};

}  // namespace korindel::episode1
