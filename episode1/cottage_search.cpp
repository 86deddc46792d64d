// Searching the cottage: where things are hidden, and Examine, Open and Take.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "episode1/cottage_game.h"
#include "episode1/cottage_spots.h"
#include "episode1/cottage_tunes.h"
#include "episode1/hiding_places.h"
#include "episode1/story_texts.h"

namespace korindel::episode1 {
namespace {

constexpr int kObjectRow = CottageScreen::kObjectRow;
constexpr int kSecondObjectRow = CottageScreen::kSecondObjectRow;
constexpr int kLocationRow = CottageScreen::kLocationRow;
constexpr platform::Point kDoorPlaceWhenOpen{222, 10};

bool IsOneOf(int value, std::initializer_list<int> values) {
  for (const int v : values) {
    if (v == value) return true;
  }
  return false;
}

// The item must not be kNone, whose number 0 would index before the first name.
std::string_view ItemName(Item item) {
  return kItemNames[static_cast<std::size_t>(static_cast<int>(item) - 1)];
}

constexpr std::array<Item, kHiddenItems> kHidden = {Item::kDiary, Item::kEnvelope, Item::kCandle};

}  // namespace

// Scales a fraction below 1 to a place from 1 to 25, so place 26 is not drawn: 0.5 gives 12.5, cut
// to 12, plus 1 is 13.
int CottageGame::RandomPlace() {
  return static_cast<int>(machine_.random().Next() * 25) + 1;
}

// Puts every place back at its table position, then hides the three items at three different
// places. The Envelope always goes into the drawers; the Candle is drawn next and the Diary last,
// each drawn again while it lands on an excluded place. Because no two items share a place, a
// search can stop at the first match.
void CottageGame::PlaceItems() {
  for (int n = 1; n <= kHidingPlaces; ++n) {
    state_.MovePlace(n, kHidingPlaceTable[static_cast<std::size_t>(n - 1)].point);
  }
  int candle = RandomPlace();
  while (IsOneOf(candle, {place::kCabinet, place::kDrawers, place::kToilet})) {
    candle = RandomPlace();
  }
  state_.SetPlaceOf(Item::kCandle, candle);
  state_.SetPlaceOf(Item::kEnvelope, place::kDrawers);
  int diary = RandomPlace();
  while (IsOneOf(diary, {place::kDrawers, candle, place::kCabinet, place::kToilet})) {
    diary = RandomPlace();
  }
  state_.SetPlaceOf(Item::kDiary, diary);
  // The storeroom door stays shut while the Diary or the Candle lies at it; Take lifts the block.
  state_.door_blocked = IsOneOf(place::kDoor, {diary, place::kDrawers, candle});
}

// Needs PlaceItems to have run, since the Diary's place picks the table row. Draws of 5 to 8 give
// the first hint and 1 to 4 the second, an even chance.
void CottageGame::ChooseHint() {
  const HidingPlace& hiding =
      kHidingPlaceTable[static_cast<std::size_t>(state_.PlaceOf(Item::kDiary) - 1)];
  state_.hint = std::string(RandomWhole(1, 8) > 4 ? hiding.hint_a : hiding.hint_b);
}

std::string_view CottageGame::PlaceName(int place_number) const {
  if (place_number == place::kPainting && state_.safe_shown) return kWallSafeName;
  return kHidingPlaceTable[static_cast<std::size_t>(place_number - 1)].name;
}

// The clock and the chest also depend on the last arrow key, and passing that test still leaves
// the room test to pass. The door's exception has to come before the room comparison, which would
// otherwise refuse it from the hall.
bool CottageGame::ExamineRefused(int p) const {
  const Facing facing = state_.facing;
  if (p == place::kClock && facing != Facing::kDown) return true;
  if (p == place::kChest && facing != Facing::kUp) return true;
  // The storeroom door is examined from the hall as well as from inside.
  if (p == place::kDoor && state_.room == Room::kHallOrLanding) return false;
  return kHidingPlaceTable[static_cast<std::size_t>(p - 1)].room != state_.room;
}

// Picks the nearest place on the current floor and makes it the one that Open and Take work on. An
// item lying in plain sight becomes found_item here; one inside a container waits for Open.
void CottageGame::Examine() {
  state_.found_item = Item::kNone;
  const int first = state_.upstairs ? place::kFirstUpstairs : 1;
  const int last = state_.upstairs ? kHidingPlaces : place::kFirstUpstairs - 1;
  // Larger than any squared distance in the viewport, which stays near 103000, so the first place
  // always replaces it.
  std::int32_t best_distance = 999999;
  int best = first;
  for (int p = first; p <= last; ++p) {
    const platform::Point point = state_.PointOf(p);
    const std::int32_t dx = point.x - state_.figure_x, dy = point.y - state_.figure_y;
    const std::int32_t distance = dx * dx + dy * dy;
    // Squared distances rank the same as real ones: 3 across and 4 down give 25. On a tie the
    // lower-numbered place stays. Each improvement sounds a tone whose pitch follows the place
    // number.
    if (distance < best_distance) {
      best_distance = distance;
      best = p;
      machine_.Sound(state_.upstairs ? 5 * p : 100 * p, 1);
    }
  }
  state_.place = best;
  if (ExamineRefused(best)) {
    machine_.Sound(100, 2);
    return;
  }
  if (best != place::kPainting) {
    // These four keep their contents hidden until Open, so nothing is announced for them here.
    if (!IsOneOf(best, {place::kCabinet, place::kChest, place::kDrawers, place::kWardrobe})) {
      for (const Item item : kHidden) {
        if (state_.PlaceOf(item) != best || state_.Taken(item)) continue;
        screen_.WriteObject(kObjectRow, ItemName(item));
        state_.found_item = item;
        if (item == Item::kDiary) PlayTuneInBackground(tunes::kDiarySpotted);
      }
    }
    // Lets the Diary's background tune finish and returns the music to the foreground before the
    // flashing starts.
    TuneWait();
  }
  // Set only once the place was not refused; Take does nothing without it, and Open's searches
  // depend on it.
  state_.examined = true;
  if (best == place::kToilet) screen_.WriteObject(kObjectRow, kDynamite);
  screen_.WriteLocation(kLocationRow, PlaceName(best));
  FlashPlace(best);
  screen_.ClearLocationLine();
  // The dynamite is not an Item and leaves found_item at kNone, so the toilet needs its own test
  // to get its line cleared.
  if (state_.found_item != Item::kNone || best == place::kToilet) {
    screen_.ClearObjectLine(kObjectRow);
  }
}

void CottageGame::FlashPlace(int place_number) {
  platform::Graphics& graphics = screen_.graphics();
  const platform::Point point = state_.PointOf(place_number);
  const int colour = graphics.ReadPoint(point);
  // A point already in colour 3 flashes to 0, as flashing to its own colour would not show. Twenty
  // pauses of 0.05 s make about a second, and the last write restores the colour.
  const int flash = colour == 3 ? 0 : 3;
  for (int i = 0; i < 20; ++i) {
    graphics.Pset(point, flash);
    Pause(0.05f);
    graphics.Pset(point, colour);
  }
}

void CottageGame::ShowFound(std::string_view object, int place_number) {
  screen_.WriteObject(kObjectRow, object);
  screen_.WriteLocation(kLocationRow, PlaceName(place_number));
}

void CottageGame::SayNothingHere() {
  screen_.WriteObject(kObjectRow, kNothingHere);
}

// Works on the place chosen by Examine, then tries the doors near the footprints whatever that
// place was. The key comes in steps: Take removes the painting, Open shows the key in the safe,
// and a second Take picks it up.
void CottageGame::Open() {
  const int p = state_.place;
  bool search = IsOneOf(p, {place::kCabinet, place::kChest, place::kWardrobe});
  if (!search && p == place::kPainting && state_.safe_shown && state_.examined) {
    // Asks whether the key was taken rather than reading key_state, which moves on to
    // kDrawersUnlocked once the key is used.
    if (!state_.Taken(Item::kKey)) {
      state_.key_state = KeyState::kSeenInSafe;
      ShowFound(kKeyName, p);
      SoundScale(100, 10);
      Pause(1);
      screen_.ClearLocationLine();
      screen_.ClearObjectLine(kObjectRow);
      return;
    }
    SayNothingHere();
    SoundScale(100, 10);
    Pause(1);
    screen_.ClearObjectLine(kObjectRow);
  }
  if (!search && p == place::kDrawers) {
    if (state_.key_state == KeyState::kTaken) {
      state_.key_state = KeyState::kDrawersUnlocked;
      search = true;
    } else if (state_.examined) {
      screen_.WriteObject(kObjectRow, kWontOpen);
      PlayTune(tunes::kWontOpen);
      Pause(1);
      screen_.ClearObjectLine(kObjectRow);
    }
  }
  if (search && ItemSearch()) WardrobeNote();
  OpenDoorsAndCabinet();
}

// Gives false only when the place was not examined. An item found here is left in found_item for
// Take to pick up.
bool CottageGame::ItemSearch() {
  const int p = state_.place;
  if (state_.examined) {
    for (const Item item : kHidden) {
      if (state_.PlaceOf(item) != p || state_.Taken(item)) continue;
      ShowFound(ItemName(item), p);
      SoundScale(100, 10);
      state_.found_item = item;
      Pause(1);
      screen_.ClearLocationLine();
      screen_.ClearObjectLine(kObjectRow);
      return true;
    }
  }
  if (!state_.examined) return false;
  // Taken items still count, so a place that has been emptied stays silent. The cabinet and the
  // wardrobe are left out because the extinguisher and the note are handled elsewhere.
  bool anything_here = false;
  for (const Item item : kHidden) anything_here = anything_here || state_.PlaceOf(item) == p;
  if (!anything_here && !IsOneOf(p, {place::kCabinet, place::kWardrobe})) {
    SayNothingHere();
    machine_.Sound(2000, 5);
    machine_.Sound(100, 5);
    Pause(1);
    screen_.ClearObjectLine(kObjectRow);
  }
  return true;
}

void CottageGame::WardrobeNote() {
  if (state_.place != place::kWardrobe) return;
  // The note stays hidden until any item in the wardrobe has been taken.
  for (const Item item : kHidden) {
    if (state_.PlaceOf(item) == place::kWardrobe && !state_.Taken(item)) return;
  }
  state_.note_found = true;
  ShowFound(kNoteName, place::kWardrobe);
  SoundScale(200, 10);
  Pause(1);
  screen_.ClearLocationLine();
  screen_.ClearObjectLine(kObjectRow);
}

// Doors go by the position of the footprints, not by the examined place. Spot edges do not count:
// the kitchen door at x 216 with reach 10 answers from 207 to 225.
void CottageGame::OpenDoorsAndCabinet() {
  const platform::Point at{state_.figure_x, state_.figure_y};
  OpenedDoors& doors = state_.doors;
  if (!state_.upstairs) {
    if (!doors.window && kWindowSpot.Holds(at)) OpenDoor(kWindowOpening, doors.window);
    if (state_.examined && state_.place == place::kCabinet &&
        state_.extinguisher == Extinguisher::kNotFound) {
      ShowFound(kExtinguisherName, place::kCabinet);
      SoundScale(200, 10);
      Pause(1);
      screen_.ClearLocationLine();
      screen_.ClearObjectLine(kObjectRow);
      state_.extinguisher = Extinguisher::kShownInCabinet;
    } else if (state_.extinguisher != Extinguisher::kCarried) {
      // An extinguisher shown but not taken is hidden again by the next Open downstairs, so Take
      // has to come before it.
      state_.extinguisher = Extinguisher::kNotFound;
    }
    if (!doors.kitchen && kKitchenDoor.Holds(at)) {
      OpenDoor(kKitchenDoorOpening, doors.kitchen);
    } else if (!doors.living_room && kLivingRoomDoor.Holds(at)) {
      OpenDoor(kLivingRoomDoorOpening, doors.living_room);
    }
    if (!doors.storeroom && !state_.door_blocked && kStoreroomDoor.Holds(at)) {
      OpenDoor(kStoreroomDoorOpening, doors.storeroom);
      MovePlaceOfDoor();
    }
    return;
  }
  if (!doors.bathroom && kBathroomDoor.Holds(at)) {
    OpenDoor(kBathroomDoorOpening, doors.bathroom);
  } else if (!doors.bedroom && kBedroomDoor.Holds(at)) {
    OpenDoor(kBedroomDoorOpening, doors.bedroom);
  } else if (!doors.box_room && kBoxRoomDoor.Holds(at)) {
    OpenDoor(kBoxRoomDoorOpening, doors.box_room);
  }
}

// The flag belongs to the saved door state; callers test it first, so a door is drawn open once.
void CottageGame::OpenDoor(std::span<const DrawnPath> drawing, bool& opened) {
  PlayTune(tunes::kDoorOpens);
  screen_.DrawPaths(drawing);
  opened = true;
  TuneWait();
}

// Keeps the opened door from being the nearest place: from (75, 95) its squared distance becomes
// 147 * 147 + 85 * 85 = 28834.
void CottageGame::MovePlaceOfDoor() {
  state_.MovePlace(place::kDoor, kDoorPlaceWhenOpen);
}

void CottageGame::Take() {
  if (!state_.examined) return;
  const int p = state_.place;
  if (p == place::kToilet) {
    screen_.WriteObject(kObjectRow, kStuck);
    for (int i = 0; i < 10; ++i) {
      machine_.Sound(1500, 1);
      machine_.Sound(500, 1);
    }
    Pause(1);
    screen_.ClearObjectLine(kObjectRow);
    return;
  }
  // Has to come before the found_item test, which would report nothing here. Clearing examined
  // makes the next Take need a new Examine.
  if (p == place::kCabinet && state_.extinguisher == Extinguisher::kShownInCabinet) {
    state_.extinguisher = Extinguisher::kCarried;
    state_.examined = false;
    PlayTune(tunes::kExtinguisherTaken);
    return;
  }
  // Returning here cannot cut off an untaken item, because WardrobeNote sets the flag only when
  // none is left inside.
  if (p == place::kWardrobe && state_.note_found) {
    screen_.WriteLocation(kLocationRow, kNoteName);
    screen_.WriteObject(kObjectRow, kNoteFirstLine);
    screen_.WriteObject(kSecondObjectRow, kNoteSecondLine);
    PlayTune(tunes::kWardrobeNote);
    screen_.ClearLocationLine();
    screen_.ClearObjectLine(kObjectRow);
    screen_.ClearObjectLine(kSecondObjectRow);
    screen_.DrawPaths(kWardrobeOpening);
    return;
  }
  // Relies on the order of KeyState: both states before kTaken leave the drawers locked.
  if (p == place::kDrawers && state_.key_state < KeyState::kTaken) return;
  if (p == place::kPainting && state_.key_state == KeyState::kSeenInSafe && state_.safe_shown) {
    state_.key_state = KeyState::kTaken;
    state_.Take(Item::kKey);
    PlayTune(tunes::kKeyTaken);
    return;
  }
  if (state_.found_item == Item::kNone) {
    if (p != place::kPainting) {
      SayNothingHere();
      machine_.Sound(100, 4);
      Pause(1);
      screen_.ClearObjectLine(kObjectRow);
    }
  } else {
    state_.Take(state_.found_item);
    // Must follow the Item numbering: the Diary is 1 and uses entry 0, the Candle is 3 and uses
    // entry 2. The key never reaches found_item, so three tunes are enough.
    constexpr std::array<const Tune*, kHiddenItems> kTakenTunes = {
        &tunes::kDiaryTaken, &tunes::kEnvelopeTaken, &tunes::kCandleTaken};
    PlayTune(*kTakenTunes[static_cast<std::size_t>(static_cast<int>(state_.found_item) - 1)]);
    if (p == place::kDoor) {
      state_.door_blocked = false;
      MovePlaceOfDoor();
    }
  }
  // Reached with the painting when there is no key to take. The safe's music plays only the first
  // time.
  if (p == place::kPainting) {
    screen_.DrawPaths(kPaintingTakenDown);
    if (!state_.safe_shown) {
      state_.safe_shown = true;
      machine_.Play(kWallSafeMusic);
    }
  }
}

}  // namespace korindel::episode1
