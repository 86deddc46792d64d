#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "machine/graphics.h"

namespace korindel::episode1 {

// The direction of the last arrow key, accepted or refused.
enum class Facing { kNone = 0, kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };

// The room the footprints stand in; outside every room they are in the
// hall downstairs or on the landing upstairs.
enum class Room {
  kHallOrLanding,
  kLivingRoom,
  kKitchen,
  kStoreroom,
  kBedroom,
  kBathroom,
  kBoxRoom
};

// The fire extinguisher in the kitchen cabinet.
enum class Extinguisher { kNotFound, kShownInCabinet, kCarried, kUsedUp };

// The key to the bedroom drawers, kept in the wall safe.
enum class KeyState { kNotFound, kSeenInSafe, kTaken, kDrawersUnlocked };

// The things that can be taken; the first three are hidden at random.
enum class Item { kNone = 0, kDiary = 1, kEnvelope = 2, kCandle = 3, kKey = 4 };
inline constexpr int kHiddenItems = 3;

// Which way each pair of footprints steps next: image A at 0, B at 1.
struct StepCounters {
  int left = 0;
  int right = 0;
  int up = 0;
  int down = 0;
};

// The window and the six doors; none ever closes again.
struct OpenedDoors {
  bool window = false;
  bool living_room = false;
  bool kitchen = false;
  bool storeroom = false;
  bool bedroom = false;
  bool bathroom = false;
  bool box_room = false;
};

inline constexpr int kHidingPlaces = 26;

// Everything chapter one remembers while the cottage burns.
struct CottageState {
  // The player.
  int level = 5;
  char sex = 'M';
  std::string player_name;

  // The footprints: the top-left corner of their 12 x 10 box, in the
  // viewport, always on multiples of 5.
  int figure_x = 0;
  int figure_y = 0;
  bool upstairs = false;
  bool upstairs_drawn = false;
  Facing facing = Facing::kNone;
  StepCounters steps;
  platform::Image background;  // what lies under the footprints' box
  Room room = Room::kHallOrLanding;

  // The fire.
  int fire_x = 0;
  int fire_y = 0;
  int fire_interval_s = 1;
  float fire_due_s = 0.0f;  // seconds since midnight
  int charges = 0;          // the extinguisher's
  bool met_uncle = false;

  // The search.
  std::array<int, kHiddenItems> item_place{};  // Diary, Envelope, Candle
  std::array<bool, 4> item_taken{};            // Diary, Envelope, Candle, key
  std::array<platform::Point, kHidingPlaces> place_points{};
  int place = 0;  // chosen by the last Examine, 1 to 26
  bool examined = false;
  Item found_item = Item::kNone;
  Extinguisher extinguisher = Extinguisher::kNotFound;
  bool exhaustion_shown = false;
  bool note_found = false;
  bool safe_shown = false;
  KeyState key_state = KeyState::kNotFound;
  bool door_blocked = false;  // something lies at the storeroom door
  OpenedDoors doors;
  std::string hint;

  int PlaceOf(Item item) const { return item_place[Index(item)]; }
  void SetPlaceOf(Item item, int place_number) { item_place[Index(item)] = place_number; }
  bool Taken(Item item) const { return item_taken[Index(item)]; }
  void Take(Item item) { item_taken[Index(item)] = true; }
  platform::Point PointOf(int place_number) const {
    return place_points[static_cast<std::size_t>(place_number - 1)];
  }
  void MovePlace(int place_number, platform::Point point) {
    place_points[static_cast<std::size_t>(place_number - 1)] = point;
  }

 private:
  static std::size_t Index(Item item) { return static_cast<std::size_t>(item) - 1; }
};

}  // namespace korindel::episode1
