// The cottage seen from above: the plans, the footprints, the moves, the
// stairs and the spreading fire.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "episode1/cottage_colours.h"
#include "episode1/cottage_game.h"
#include "episode1/cottage_tunes.h"
#include "episode1/fire_clock.h"
#include "episode1/floor_plans.h"
#include "episode1/hiding_places.h"
#include "episode1/story_texts.h"

namespace korindel::episode1 {
namespace {

using colour::kBlack;
using colour::kCyan;
using colour::kMagenta;
using colour::kWhite;
constexpr int kStep = 5;
constexpr int kFlameRadius = 4;
// The utility routines' two screen stores: A keeps downstairs, B upstairs.
constexpr int kStoreDownstairsIn = 1;
constexpr int kStoreUpstairsIn = 2;
constexpr int kStoreDownstairsOut = 3;
constexpr int kStoreUpstairsOut = 4;
constexpr platform::Point kFrontDoor{230, 75};
constexpr platform::Point kToiletPoint{181, 40};

// The points a move reads before it is made: walls are whatever is black.
struct ProbeLines {
  std::array<int, 3> across;  // three columns or rows, from the figure
  int from;                   // the span of rows or columns they cross
  int to;
  bool columns_span;  // the span runs across columns (left and right)
};

ProbeLines ProbesFor(Facing facing, int x, int y) {
  switch (facing) {
    case Facing::kLeft:
      return {{y, y + 2, y + 5}, x - 6, x - 2, true};
    case Facing::kRight:
      return {{y, y + 2, y + 5}, x + 12, x + 17, true};
    case Facing::kUp:
      return {{x, x + 5, x + 11}, y - 6, y - 2, false};
    case Facing::kDown:
    case Facing::kNone:
      break;
  }
  return {{x, x + 5, x + 11}, y + 10, y + 15, false};
}

// One step of 5 pixels and the two images of the direction, with its
// counter saying which comes next.
struct Stepping {
  int dx;
  int dy;
  int* counter;
  Footprint image_a;
  Footprint image_b;
};

Stepping SteppingFor(Facing facing, StepCounters& steps) {
  switch (facing) {
    case Facing::kLeft:
      return {-kStep, 0, &steps.left, Footprint::kLeftA, Footprint::kLeftB};
    case Facing::kRight:
      return {kStep, 0, &steps.right, Footprint::kRightA, Footprint::kRightB};
    case Facing::kUp:
      return {0, -kStep, &steps.up, Footprint::kUpA, Footprint::kUpB};
    case Facing::kDown:
    case Facing::kNone:
      break;
  }
  return {0, kStep, &steps.down, Footprint::kDownA, Footprint::kDownB};
}

}  // namespace

void CottageGame::PrepareCottage() {
  platform::Graphics& graphics = screen_.graphics();
  graphics.EnterMode();
  graphics.SetBackground(0);
  graphics.SetPalette(1);
  DrawDownstairsPlan();
}

void CottageGame::DrawDownstairsPlan() {
  DrawDownstairs(screen_);
  SaveFloor();
}

void CottageGame::DrawUpstairsPlan() {
  DrawUpstairs(screen_);
  SaveFloor();
  state_.upstairs_drawn = true;
}

void CottageGame::EnterCottage() {
  state_.fire_interval_s = 6 - state_.level;
  state_.fire_due_s = machine_.Timer();
  state_.upstairs = false;
  state_.figure_x = kFrontDoor.x;
  state_.figure_y = kFrontDoor.y;
  ShowFigure(Footprint::kLeftB);
}

WayOut CottageGame::Explore() {
  for (;;) {
    const std::optional<platform::KeyPress> key = machine_.PollKey();
    if (const std::optional<WayOut> way_out = ExplorationPass(key)) return *way_out;
    if (!key) machine_.Idle();
  }
}

std::optional<WayOut> CottageGame::ExplorationPass(std::optional<platform::KeyPress> key) {
  constexpr int kEscape = 27;
  if (key && key->character == kEscape) AbortGame();
  bool extinguished = false;
  if (ClockIsPast(machine_.Timer(), state_.fire_due_s)) extinguished = FireStep();
  if (!extinguished) UncleTrigger();
  if (TakeStairs()) return std::nullopt;
  if (key && key->extended()) {
    switch (key->scan) {
      case platform::scan::kLeft:
        return Move(Facing::kLeft);
      case platform::scan::kRight:
        return Move(Facing::kRight);
      case platform::scan::kUp:
        return Move(Facing::kUp);
      case platform::scan::kDown:
        return Move(Facing::kDown);
      default:
        break;
    }
  }
  DetectRoom();
  if (!key || key->extended()) return std::nullopt;
  switch (key->character) {
    case 'o':
    case 'O':
      Open();
      break;
    case 'e':
    case 'E':
      Examine();
      break;
    case 't':
    case 'T':
      Take();
      break;
    default:
      break;
  }
  return std::nullopt;
}

bool CottageGame::FireStep() {
  state_.fire_due_s = NextFireDue(state_.fire_due_s, state_.fire_interval_s);
  state_.fire_x = std::clamp(state_.fire_x + RandomWhole(1, 16) - 8, 8, 247);
  state_.fire_y = std::clamp(state_.fire_y + RandomWhole(1, 16) - 8, 8, 100);
  platform::Graphics& graphics = screen_.graphics();
  graphics.Circle({state_.fire_x, state_.fire_y}, kFlameRadius, kMagenta);
  if (state_.charges == 0 && !state_.exhaustion_shown) ExtinguisherExhausted();
  if (state_.upstairs && std::abs(state_.fire_x - kToiletPoint.x) < 5 &&
      std::abs(state_.fire_y - kToiletPoint.y) < 5) {
    DynamiteExplodes();
  }
  // The one point that feels the heat: 4 left of and 4 below the box's corner.
  const bool contact = graphics.ReadPoint({state_.figure_x - 4, state_.figure_y + 4}) == kMagenta;
  if (!contact) return false;
  if (state_.extinguisher != Extinguisher::kCarried) Burnt();
  UseExtinguisher();
  return true;
}

void CottageGame::UncleTrigger() {
  if (state_.upstairs || state_.met_uncle) return;
  const platform::Point uncle = kHidingPlaceTable[place::kDyingMan - 1].point;
  if (std::abs(uncle.x - state_.figure_x - 8) < 28 &&
      std::abs(uncle.y - state_.figure_y - 12) < 26) {
    UncleScene();
  }
}

bool CottageGame::TakeStairs() {
  const int stairs_x = state_.upstairs ? 105 : 160;
  if (std::abs(stairs_x - state_.figure_x) >= 5 || std::abs(92 - state_.figure_y) >= 10) {
    return false;
  }
  HideFigure();
  state_.room = 0;
  machine_.Play(kStairsMusic);
  SaveFloor();
  state_.upstairs = !state_.upstairs;
  if (state_.upstairs && !state_.upstairs_drawn) DrawUpstairsPlan();
  RestoreFloor();
  if (state_.upstairs) {
    state_.figure_x -= 60;
    ShowFigure(Footprint::kLeftA);
    state_.steps.left = 1;
  } else {
    state_.figure_x += 60;
    ShowFigure(Footprint::kRightA);
    state_.steps.right = 1;
  }
  return true;
}

bool CottageGame::AnyProbeBlack(Facing facing) const {
  const ProbeLines probes = ProbesFor(facing, state_.figure_x, state_.figure_y);
  const platform::Graphics& graphics = run_.services().machine().graphics();
  for (const int line : probes.across) {
    for (int along = probes.from; along <= probes.to; ++along) {
      const platform::Point p =
          probes.columns_span ? platform::Point{along, line} : platform::Point{line, along};
      if (graphics.ReadPoint(p) == kBlack) return true;
    }
  }
  return false;
}

std::optional<WayOut> CottageGame::Move(Facing facing) {
  state_.facing = facing;
  state_.examined = false;
  if (AnyProbeBlack(facing)) {
    machine_.Sound(100, 1);
    return std::nullopt;
  }
  HideFigure();
  const Stepping stepping = SteppingFor(facing, state_.steps);
  state_.figure_x += stepping.dx;
  state_.figure_y += stepping.dy;
  ShowFigure(*stepping.counter == 0 ? stepping.image_a : stepping.image_b);
  *stepping.counter = 1 - *stepping.counter;
  const int x = state_.figure_x, y = state_.figure_y;
  if (facing == Facing::kRight) {
    if (x > 150 && x < 166 && y > 3 && y < 21) return WayOut::kFall;
    if (x > 235) return WayOut::kFrontDoor;
  }
  if (facing == Facing::kUp && y < 5) return WayOut::kWindow;
  return std::nullopt;
}

void CottageGame::DetectRoom() {
  const int x = state_.figure_x, y = state_.figure_y;
  const bool upper = y<65, lower = y> 64;
  int room = 0;
  if (upper && x < 166) room = 1;
  if (upper && x > 165) room = 2;
  if (lower && x < 71) room = 3;
  if (state_.upstairs && room > 0) room += 3;
  state_.room = room;
}

void CottageGame::HideFigure() {
  screen_.graphics().Put({state_.figure_x, state_.figure_y}, state_.background,
                         platform::PutAction::kPset);
}

void CottageGame::ShowFigure(Footprint footprint) {
  platform::Graphics& graphics = screen_.graphics();
  const platform::Point corner{state_.figure_x, state_.figure_y};
  state_.background =
      graphics.Get(corner, {corner.x + kFigureBoxWidth - 1, corner.y + kFigureBoxHeight - 1});
  graphics.Put(corner, footprints_[footprint], platform::PutAction::kXor);
}

void CottageGame::SaveFloor() {
  run_.services().routines().ScreenStore(state_.upstairs ? kStoreUpstairsIn : kStoreDownstairsIn);
}

void CottageGame::RestoreFloor() {
  run_.services().routines().ScreenStore(state_.upstairs ? kStoreUpstairsOut : kStoreDownstairsOut);
}

}  // namespace korindel::episode1
