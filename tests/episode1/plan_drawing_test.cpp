// The floor plans as the game draws them, against the reference scenes that
// the reference interpreter draws the same way (tests/reference/scenes):
// every pixel the same, but for the panel's texts, which the scenes leave out.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/episode1/cottage_harness.h"

namespace korindel::episode1 {
namespace {

using Picture = std::vector<std::string>;  // 200 rows of 320 colour digits

// The scene drawn by korindel-scene, which is built next to this runner.
std::optional<Picture> SceneDrawnByTheTool(const std::string& scene) {
  const std::filesystem::path tool =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korindel-scene";
  if (!std::filesystem::exists(tool)) return std::nullopt;
  const std::string command =
      tool.string() + " " + KORINDEL_SOURCE_DIR + "/tests/reference/scenes/" + scene;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return std::nullopt;
  Picture picture;
  std::string row;
  for (int c = std::fgetc(pipe.get()); c != EOF; c = std::fgetc(pipe.get())) {
    if (c == '\n') {
      picture.push_back(row);
      row.clear();
    } else {
      row += static_cast<char>(c);
    }
  }
  return picture;
}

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

void ExpectSamePlan(const Picture& game, const std::string& scene) {
  const std::optional<Picture> reference = SceneDrawnByTheTool(scene);
  if (!reference) GTEST_SKIP() << "korindel-scene is not built next to the tests";
  ASSERT_EQ(reference->size(), 200u);
  int differences = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (InPanelText(x, y)) continue;
      const char ours = game[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const char theirs = (*reference)[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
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
  ExpectSamePlan(PictureOf(h.machine().video()), "cottage_downstairs.bas");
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
  ExpectSamePlan(PictureOfStore(h.run.services().routines().store_b()), "chapter1_upstairs.bas");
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
  ExpectSamePlan(PictureOfStore(h.run.services().routines().store_a()),
                 "chapter1_opened_downstairs.bas");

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
  ExpectSamePlan(PictureOfStore(h.run.services().routines().store_b()),
                 "chapter1_opened_upstairs.bas");
}

}  // namespace
}  // namespace korindel::episode1
