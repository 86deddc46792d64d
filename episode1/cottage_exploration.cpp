// The cottage seen from above: the plans, the footprints, the moves, the
// stairs and the spreading fire.
#include <algorithm>
#include <array>

#include "episode1/cottage_colours.h"
#include "episode1/cottage_game.h"
#include "episode1/cottage_spots.h"
#include "episode1/cottage_tunes.h"
#include "episode1/fire_clock.h"
#include "episode1/floor_plans.h"
#include "episode1/hiding_places.h"
#include "episode1/story_texts.h"
#include "machine/keyboard.h"

namespace korindel::episode1 {
namespace {

using colour::kBlack;
using colour::kCyan;
using colour::kMagenta;
using colour::kWhite;
// Runs the walk through the cottage as a loop of passes: each takes at most one key, lets the fire
// advance when it is due, checks for the uncle and the stairs, and then moves the figure or starts
// a search. The screen itself is the map: a black pixel blocks a step and a magenta one at the
// heat point is a burn, so what is drawn decides what happens. PrepareCottage must come before
// EnterCottage, and EnterCottage before Explore. The upstairs flag chooses both the rules and the
// picture store, so it has to match the floor on the screen.
constexpr int kStep = 5;
constexpr int kFlameRadius = 4;

// The points a move reads before it is made, from the box's top-left
// corner: walls are whatever is black.
struct ProbeLines {
  std::array<int, 3> across;  // three columns or rows
  int from;                   // the span of rows or columns they cross
  int to;
  bool columns_span;  // the span runs across columns (left and right)
};

// With the figure at x 100, a step left reads x 94 to 98 on the rows y, y+2 and y+5, 15 points in
// all; a step right reads x 112 to 117 on the same rows.
constexpr ProbeLines kProbesLeft{{0, 2, 5}, -6, -2, true};
constexpr ProbeLines kProbesRight{{0, 2, 5}, 12, 17, true};
constexpr ProbeLines kProbesUp{{0, 5, 11}, -6, -2, false};
constexpr ProbeLines kProbesDown{{0, 5, 11}, 10, 15, false};

ProbeLines ProbesFor(Facing facing) {
  switch (facing) {
    case Facing::kLeft:
      return kProbesLeft;
    case Facing::kRight:
      return kProbesRight;
    case Facing::kUp:
      return kProbesUp;
    case Facing::kDown:
    case Facing::kNone:
      // kNone counts as down here and in SteppingFor; the two must agree, or a move would probe
      // one way and step another.
      break;
  }
  return kProbesDown;
}

// One step of 5 pixels and the two images of the direction, with its
// counter saying which comes next.
struct Stepping {
  int dx;
  int dy;
  // Points into the caller's StepCounters, so flipping it in Move changes the lasting state.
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
  // Goes to store A only while state_.upstairs is false.
  SaveFloor();
}

void CottageGame::DrawUpstairsPlan() {
  DrawUpstairs(screen_);
  SaveFloor();
  // Upstairs is drawn once, on the first climb; drawing it again would wipe out the flames already
  // burnt into its picture.
  state_.upstairs_drawn = true;
}

void CottageGame::EnterCottage() {
  // Level 1 gives 5 seconds between fire steps, level 5 gives 1; the level must stay below 6 for
  // the interval to be above zero.
  state_.fire_interval_s = 6 - state_.level;
  // Due from the moment of entry, not a whole interval later. The fire's position is left as it
  // was, so on a return it spreads on from there.
  state_.fire_due_s = machine_.Timer();
  state_.upstairs = false;
  state_.figure_x = kFrontDoor.x;
  state_.figure_y = kFrontDoor.y;
  ShowFigure(Footprint::kLeftB);
  machine_.Describe(kCottageAsSeen);
}

WayOut CottageGame::Explore() {
  for (;;) {
    const std::optional<platform::KeyPress> key = machine_.PollKey();
    if (const std::optional<WayOut> way_out = ExplorationPass(key)) return *way_out;
    // Standing still, nothing changes before the fire's next step.
    if (!key) machine_.IdleUntil(state_.fire_due_s);
  }
}

std::optional<WayOut> CottageGame::ExplorationPass(std::optional<platform::KeyPress> key) {
  using platform::character::kEscape;
  // If the player decides to stay, the pass goes on; ESC then matches no command below.
  if (key && key->character == kEscape) AbortGame();
  bool extinguished = false;
  if (ClockIsPast(machine_.Timer(), state_.fire_due_s)) extinguished = FireStep();
  // A contact just put out holds the uncle's scene back for this pass.
  if (!extinguished) UncleTrigger();
  // Changing floors uses up the pass, and a key polled with it is dropped.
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
  // Arrow keys have returned by now, so the room is worked out on the first later pass without
  // one, and always just before Open, Examine or Take.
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
  // A draw of 1 moves the fire 7 back and a draw of 16 moves it 8 on, so from 100 it lands between
  // 93 and 108 before the clamp.
  state_.fire_x = std::clamp(state_.fire_x + RandomWhole(1, 16) - 8, kFireLeast.x, kFireMost.x);
  state_.fire_y = std::clamp(state_.fire_y + RandomWhole(1, 16) - 8, kFireLeast.y, kFireMost.y);
  platform::Graphics& graphics = screen_.graphics();
  graphics.Circle({state_.fire_x, state_.fire_y}, kFlameRadius, kMagenta);
  // Comes before the contact test, so an extinguisher with no charge left cannot save the player
  // in this step.
  if (state_.charges == 0 && !state_.exhaustion_shown) ExtinguisherExhausted();
  if (state_.upstairs && kToiletSpot.Holds({state_.fire_x, state_.fire_y})) DynamiteExplodes();
  // One pixel decides, and an older flame there counts as much as the circle just drawn.
  const bool contact = graphics.ReadPoint({state_.figure_x + kHeatPoint.x,
                                           state_.figure_y + kHeatPoint.y}) == kMagenta;
  if (!contact) return false;
  // Burnt does not return, so the line below runs only with the extinguisher carried.
  if (state_.extinguisher != Extinguisher::kCarried) Burnt();
  UseExtinguisher();
  return true;
}

void CottageGame::UncleTrigger() {
  if (state_.upstairs || state_.met_uncle) return;
  const Spot uncle{kHidingPlaceTable[place::kDyingMan - 1].point, kUncleReach};
  if (uncle.Holds({state_.figure_x + kFigureToUncle.x, state_.figure_y + kFigureToUncle.y})) {
    UncleScene();
  }
}

bool CottageGame::TakeStairs() {
  const Spot& stairs = state_.upstairs ? kStairsUpstairs : kStairsDownstairs;
  if (!stairs.Holds({state_.figure_x, state_.figure_y})) return false;
  // The order matters: hide the figure, save the old floor under the old flag, flip the flag, then
  // restore the new floor. A first climb fills store B before it is restored.
  HideFigure();
  state_.room = Room::kHallOrLanding;
  machine_.Play(kStairsMusic);
  SaveFloor();
  state_.upstairs = !state_.upstairs;
  if (state_.upstairs && !state_.upstairs_drawn) DrawUpstairsPlan();
  RestoreFloor();
  if (state_.upstairs) {
    // The shift has to carry the figure off the stairs of the new floor, or the next pass would
    // take it straight back.
    state_.figure_x -= kClimbShiftX;
    ShowFigure(Footprint::kLeftA);
    state_.steps.left = 1;
  } else {
    state_.figure_x += kClimbShiftX;
    ShowFigure(Footprint::kRightA);
    state_.steps.right = 1;
  }
  return true;
}

bool CottageGame::AnyProbeBlack(Facing facing) const {
  const ProbeLines probes = ProbesFor(facing);
  const platform::Graphics& graphics = machine_.graphics();
  for (const int line : probes.across) {
    for (int along = probes.from; along <= probes.to; ++along) {
      const platform::Point offset =
          probes.columns_span ? platform::Point{along, line} : platform::Point{line, along};
      if (graphics.ReadPoint({state_.figure_x + offset.x, state_.figure_y + offset.y}) == kBlack) {
        return true;
      }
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
  // Must run before the position changes, since the background goes back at the current position.
  HideFigure();
  const Stepping stepping = SteppingFor(facing, state_.steps);
  state_.figure_x += stepping.dx;
  state_.figure_y += stepping.dy;
  ShowFigure(*stepping.counter == 0 ? stepping.image_a : stepping.image_b);
  *stepping.counter = 1 - *stepping.counter;
  const platform::Point at{state_.figure_x, state_.figure_y};
  if (facing == Facing::kRight) {
    // Tested before the front door, so a point that meets both conditions is a fall. The step is
    // already drawn, which lets LeaveCottage hide the figure at its new place.
    if (kFallBox.Holds(at)) return WayOut::kFall;
    if (at.x > kFrontDoorExitX) return WayOut::kFrontDoor;
  }
  if (facing == Facing::kUp && at.y < kWindowExitY) return WayOut::kWindow;
  return std::nullopt;
}

void CottageGame::DetectRoom() {
  const int x = state_.figure_x, y = state_.figure_y;
  const bool upstairs = state_.upstairs;
  // Stays the answer when the figure is below kHallTopY and not left of kStoreroomRightX.
  Room room = Room::kHallOrLanding;
  if (y < kHallTopY) {
    if (x < kKitchenLeftX) {
      room = upstairs ? Room::kBedroom : Room::kLivingRoom;
    } else {
      room = upstairs ? Room::kBathroom : Room::kKitchen;
    }
  } else if (x < kStoreroomRightX) {
    room = upstairs ? Room::kBoxRoom : Room::kStoreroom;
  }
  state_.room = room;
}

void CottageGame::HideFigure() {
  // Puts back what ShowFigure kept, so anything drawn inside the box since then is lost.
  screen_.graphics().Put({state_.figure_x, state_.figure_y}, state_.background,
                         platform::PutAction::kPset);
}

void CottageGame::ShowFigure(Footprint footprint) {
  platform::Graphics& graphics = screen_.graphics();
  const platform::Point corner{state_.figure_x, state_.figure_y};
  // Read before the footprints are drawn; a second ShowFigure without HideFigure between would
  // keep the footprints as background.
  state_.background =
      graphics.Get(corner, {corner.x + kFigureBoxWidth - 1, corner.y + kFigureBoxHeight - 1});
  graphics.Put(corner, footprints_[footprint], platform::PutAction::kXor);
}

// Store A keeps downstairs, store B upstairs.
void CottageGame::SaveFloor() {
  routines_.ScreenStore(state_.upstairs ? common::ScreenStoreAction::kSaveToB
                                        : common::ScreenStoreAction::kSaveToA);
}

void CottageGame::RestoreFloor() {
  routines_.ScreenStore(state_.upstairs ? common::ScreenStoreAction::kRestoreB
                                        : common::ScreenStoreAction::kRestoreA);
}

}  // namespace korindel::episode1
