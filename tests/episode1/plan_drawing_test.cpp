// The floor plans as the game draws them while it is played, against the
// pictures of the plans' tables that the reference interpreter's answers
// are checked against: every pixel the same, but for the panel's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/episode1/cottage_harness.h"
#include "tools/tables/game_tables.h"

namespace korindel::episode1 {
namespace {

using Picture = std::vector<std::string>;  // 200 rows of 320 colour digits

Picture PictureOf(const platform::VideoMemory& video) {
  Picture picture;
  for (int y = 0; y < platform::VideoMemory::kHeight; ++y) {
    std::string row;
    for (int x = 0; x < platform::VideoMemory::kWidth; ++x) {
      row += static_cast<char>('0' + video.pixel(x, y));
    }
    picture.push_back(row);
  }
  return picture;
}

Picture PictureOfStore(const std::vector<std::uint8_t>& store) {
  platform::VideoMemory video;
  video.SetMode(platform::VideoMode::kGraphics320);
  platform::VideoMemory::Bytes bytes{};
  std::copy(store.begin(), store.end(), bytes.begin());
  video.CopyFrom(bytes);
  return PictureOf(video);
}

// The text cells the panel writes: rows and the columns from and to.
struct TextCells {
  int row;
  int first_column;
  int last_column;
};
constexpr TextCells kPanelTexts[] = {{15, 7, 35}, {17, 9, 16}, {17, 27, 32}, {20, 5, 34},
                                     {21, 5, 34}, {23, 5, 34}, {24, 5, 34}};

bool InPanelText(int x, int y) {
  for (const TextCells& cells : kPanelTexts) {
    if (y / 8 + 1 == cells.row && x / 8 + 1 >= cells.first_column &&
        x / 8 + 1 <= cells.last_column) {
      return true;
    }
  }
  return false;
}

// The picture of the game's table of the plan, which the reference
// interpreter's stored answer is checked against (tools/tables).
Picture TablePicture(const std::string& name) {
  const tables::GameTable* table = tables::FindTable(name);
  if (!table) return {};
  testing::TestMachine on;
  table->draw(on.machine);
  return PictureOf(on.video());
}

void ExpectSamePlan(const Picture& game, const std::string& scene) {
  const Picture reference = TablePicture(scene);
  ASSERT_EQ(reference.size(), 200u) << scene;
  int differences = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (InPanelText(x, y)) continue;
      const char ours = game[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const char theirs = reference[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      if (ours != theirs && ++differences <= 5) {
        ADD_FAILURE() << scene << ": (" << x << "," << y << ") game " << ours << ", scene "
                      << theirs;
      }
    }
  }
  EXPECT_EQ(differences, 0) << scene;
}

TEST(PlanDrawing, DownstairsAsTheReferenceDrawsIt) {
  CottageHarness h;
  h.game->PlaceItems();
  h.game->PrepareCottage();
  ExpectSamePlan(PictureOf(h.machine().video()), "cottage_downstairs");
  EXPECT_TRUE(h.Shows(" Birds-eye view of downstairs"));
  EXPECT_TRUE(h.Shows("Location"));
  EXPECT_TRUE(h.Shows("E=Examine  O=Open  T=Take"));
}

TEST(PlanDrawing, UpstairsIsDrawnAtTheFirstClimbAsTheReferenceDrawsIt) {
  CottageHarness h;
  h.hold_fire = true;
  h.EnterDirectly();
  h.WalkTo({160, 90});
  h.Pass({});
  ASSERT_TRUE(h.state().upstairs_drawn);
  ExpectSamePlan(PictureOfStore(h.services.routines().store_b()), "cottage_upstairs");
}

TEST(PlanDrawing, EveryDoorTheWindowTheWardrobeAndTheSafeOpenAsTheReferenceDrawsThem) {
  CottageHarness h(10 * 3600.0 + 9, 1);  // nothing lies at the storeroom door
  h.hold_fire = true;
  h.EnterFromTheOpening();
  h.state().met_uncle = true;  // no scene on the way
  h.WalkTo({215, 70});
  h.Press('O');
  h.WalkTo({75, 90});
  h.Press('O');
  h.WalkTo({145, 70});
  h.Press('O');
  h.WalkTo({90, 10});
  h.Press('O');
  const OpenedDoors& doors = h.state().doors;
  EXPECT_TRUE(doors.kitchen && doors.storeroom && doors.living_room && doors.window);
  h.WalkTo({160, 90});
  h.Pass({});
  ExpectSamePlan(PictureOfStore(h.services.routines().store_a()), "cottage_downstairs_opened");

  h.WalkTo({220, 70});
  h.Press('O');
  h.WalkTo({140, 70});
  h.Press('O');
  h.WalkTo({75, 90});
  h.Press('O');
  EXPECT_TRUE(doors.bathroom && doors.bedroom && doors.box_room);
  h.WalkTo({30, 70});
  h.Press('E');
  h.Press('T');
  EXPECT_TRUE(h.state().safe_shown);
  h.WalkTo({135, 20});  // clear of the wardrobe door, which the footprints would wipe
  h.Press('E');
  EXPECT_EQ(h.state().place, 20);
  h.Press('O');
  EXPECT_TRUE(h.state().note_found);
  h.Press('T');
  h.WalkTo({105, 90});
  h.Pass({});
  ASSERT_FALSE(h.state().upstairs);
  ExpectSamePlan(PictureOfStore(h.services.routines().store_b()), "cottage_upstairs_opened");
}

}  // namespace
}  // namespace korindel::episode1
