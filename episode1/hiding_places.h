#pragma once

#include <array>
#include <string_view>

#include "episode1/cottage_state.h"
#include "machine/graphics.h"

namespace korindel::episode1 {

// One place where something may be hidden: the room it is in (Examine
// answers only from inside that room), a single point on the floor plan
// and two ways the dying uncle may say where it is.
struct HidingPlace {
  std::string_view name;
  Room room;
  platform::Point point;
  std::string_view hint_a;
  std::string_view hint_b;
};

// Places 1 to 14 are downstairs, 15 to 26 upstairs.
inline constexpr std::array<HidingPlace, kHidingPlaces> kHidingPlaceTable = {{
    {"Fireplace", Room::kLivingRoom, {9, 25}, "the Hot Place", "Living Room"},
    {"Ledge", Room::kLivingRoom, {91, 6}, "in the Light", "by Window"},
    {"Sofa", Room::kLivingRoom, {86, 55}, "on the Seat", "in Lounge"},
    {"Table", Room::kLivingRoom, {154, 20}, "in the Corner", "on Table"},
    {"Wastebin", Room::kLivingRoom, {164, 42}, "with Rubbish", "with Waste Paper"},
    {"Dying Man", Room::kLivingRoom, {46, 14}, "in my......", "they are here"},
    {"Clock", Room::kKitchen, {194, 62}, "with Time", "in Kitchen"},
    {"Wastebin", Room::kKitchen, {222, 10}, "with Dishes", "in Sink"},
    {"Cabinet", Room::kKitchen, {175, 34}, "Hidden away", "in Storage"},
    {"Sink", Room::kKitchen, {245, 38}, "with Rubbish", "in Kitchen"},
    {"Door", Room::kStoreroom, {72, 94}, "they are lost", "in Storeroom"},
    {"Wastebin", Room::kStoreroom, {10, 72}, "with Waste", "in Storeroom"},
    {"Box", Room::kStoreroom, {18, 99}, "stored away", "in Box"},
    {"Chest", Room::kStoreroom, {58, 68}, "in Chest", "Hidden away"},
    {"Wastebin", Room::kBedroom, {30, 50}, "with Scrap", "in Bedroom"},
    {"Fireplace", Room::kBedroom, {10, 29}, "in Fire", "in the Hot..."},
    {"Bed", Room::kBedroom, {98, 12}, "on Blankets", "on Bed"},
    {"Drawers", Room::kBedroom, {64, 58}, "in Bedroom", "on top of..."},
    {"Cushion", Room::kBedroom, {91, 58}, "on Cushion", "on the floor..."},
    {"Wardrobe", Room::kBedroom, {165, 12}, "in Bedroom", "with Clothes"},
    {"Clothes", Room::kBedroom, {153, 58}, "with Clothes", "by Bedroom..."},
    {"Bath", Room::kBathroom, {199, 12}, "in Bath", "in Bathroom"},
    {"Sink", Room::kBathroom, {245, 38}, "in Sink", "in Basin"},
    {"Toilet", Room::kBathroom, {173, 40}, "flushed down...", "in Bathroom"},
    {"Wastebin", Room::kBoxRoom, {18, 98}, "in Boxroom", "with Rubbish"},
    {"Painting", Room::kBoxRoom, {32, 66}, "in Boxroom", "on Picture"},
}};

// Places with a part of their own in the search.
namespace place {
inline constexpr int kDyingMan = 6;
inline constexpr int kClock = 7;
inline constexpr int kKitchenWastebin = 8;
inline constexpr int kCabinet = 9;
inline constexpr int kDoor = 11;
inline constexpr int kChest = 14;
inline constexpr int kFirstUpstairs = 15;
inline constexpr int kDrawers = 18;
inline constexpr int kWardrobe = 20;
inline constexpr int kToilet = 24;
inline constexpr int kPainting = 26;
}  // namespace place

inline constexpr std::string_view kWallSafeName = "Wall Safe";

// The names the player reads for the hidden things.
inline constexpr std::array<std::string_view, kHiddenItems> kItemNames = {"a Diary", "an Envelope",
                                                                          "a Candle"};

}  // namespace korindel::episode1
