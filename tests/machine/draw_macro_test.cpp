/*
 * Runs macro strings through Draw on a Graphics that writes into a VideoMemory, then judges them
 * by where the pen ends and which pixels are lit. Scale, angle, colour and pen live in the
 * Graphics and outlast a string, so the table loops call EnterMode before each case to start
 * afresh. A string that cannot be read or carried out stops at the failing command and keeps what
 * was already drawn.
 */
#include "machine/draw_macro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korindel::platform {
namespace {

class DrawTest : public ::testing::Test {
 protected:
  DrawTest() { graphics.EnterMode(); }
  // Declared before graphics, which is built on it and draws into it.
  VideoMemory video;
  Graphics graphics{video};
};

struct PenCase {
  const char* macro;
  Point pen;
};

// Where the pen ends after a string that starts from (100,100).
TEST_F(DrawTest, MovesCountsScaleAndPrefixes) {
  // S counts in quarters, so S3 R5 is 5 × 3/4 = 3.75, truncated to 3. E, F, G and H are diagonals:
  // E3F2G1H4 goes through (103,97), (105,99) and (104,100) to (100,96).
  const PenCase cases[] = {
      {"R10", {110, 100}},         {"U", {100, 99}},
      {"E3F2G1H4", {100, 96}},     {"NR20", {100, 100}},
      {"BR5D5", {105, 105}},       {"M+5,-3", {105, 97}},
      {"bm + 8, + 3", {108, 103}}, {"bm + 0, - 1", {100, 99}},
      {"M 12 , 34", {12, 34}},     {"r 1 2", {112, 100}},
      {"S2 R5", {102, 100}},  // half scale, 2.5 truncated
      {"S2 L5", {98, 100}},   // the same both ways
      {"S3 R5 D5", {103, 103}},    {"S8 M+3,+1", {106, 102}},
      {"A2 R10 U4", {90, 104}},    {"A1 R10", {100, 92}},  // 10 × 5/6 up
      {"A1 L10", {100, 108}},                              // and the same distance down
      {"A3 R10", {100, 108}},      {"A3 L10", {100, 92}},
      {"A1 U10", {88, 100}},  // 10 × 6/5 to the left
      {"A3 U10", {112, 100}},      {"R4;;  ;D2", {104, 102}},
  };
  for (const PenCase& test : cases) {
    // Without this the S and A of one case would still apply to the next.
    graphics.EnterMode();
    graphics.MovePen({100, 100});
    Draw(graphics, test.macro);
    EXPECT_EQ(graphics.pen(), test.pen) << test.macro;
  }
}

TEST_F(DrawTest, ColourScaleAngleAndPenCarryOverToTheNextString) {
  Draw(graphics, "BM10,10 C1 S8 A2");
  Draw(graphics, "R2");
  // The half turn and doubled scale of the first string send R2 to the left: 10 - 2 × 2 = 6.
  EXPECT_EQ(graphics.pen(), (Point{6, 10}));
  EXPECT_EQ(video.pixel(8, 10), 1);
  EXPECT_EQ(graphics.draw_state().colour, 1);
}

TEST_F(DrawTest, PlottedPointsLineEndsAndCircleCentresMoveThePen) {
  graphics.Pset({30, 40}, 1);
  Draw(graphics, "R2");
  EXPECT_EQ(video.pixel(32, 40), 3);
  graphics.Line({0, 0}, {50, 60}, 1);
  Draw(graphics, "R2");
  EXPECT_EQ(video.pixel(52, 60), 3);
  graphics.Circle({200, 100}, 10, 1);
  Draw(graphics, "R2");
  EXPECT_EQ(video.pixel(202, 100), 3);
}

TEST_F(DrawTest, DrawsTheLineBetweenEndsAndSkipsBlindMoves) {
  Draw(graphics, "BM10,10 C2 R3 BR2 R1");
  const std::vector<int> row = {video.pixel(10, 10), video.pixel(11, 10), video.pixel(12, 10),
                                video.pixel(13, 10), video.pixel(14, 10), video.pixel(15, 10),
                                video.pixel(16, 10)};
  // R3 lights both its ends, 10 to 13. BR2 goes to 15 unseen, leaving 14 dark, and R1 lights 15
  // and 16.
  EXPECT_EQ(row, (std::vector<int>{2, 2, 2, 2, 0, 2, 2}));
}

TEST_F(DrawTest, ColourAboveThreeDrawsAsThree) {
  Draw(graphics, "BM5,5 C7 R3");
  EXPECT_EQ(video.pixel(6, 5), 3);
}

TEST_F(DrawTest, AnUnreadableStringStopsAtTheBadCharacter) {
  for (const char* macro :
       {"BM10,10 R5 Z R5", "BM10,10 R5 M3", "BM10,10 R5 C", "BM10,10 R5 M+1,"}) {
    graphics.EnterMode();
    Draw(graphics, macro);
    EXPECT_EQ(video.pixel(15, 10), 3) << macro;
    EXPECT_EQ(video.pixel(16, 10), 0) << macro;
  }
  Draw(graphics, "");
  // No result is checked here: an empty string and an endless number only have to return.
  Draw(graphics, std::string(1000, '9'));
}

// Moves the PC could not keep in its 16-bit pen coordinates end the
// string; the first two came from the fuzz harness, where the pen's sums
// overflowed an int.
TEST_F(DrawTest, AMovePastTheSixteenBitCoordinatesEndsTheString) {
  // Both limits, -32768 and 32767, are still allowed. In the last case BR1 would reach 32768, so
  // the string ends there; had only that move been skipped, BL1 would have left the pen at 32766.
  const PenCase cases[] = {
      {"S99999999R99999999", {100, 100}},
      {"S255R9999999R9999999", {100, 100}},
      {"BM32000,100 R30000 R30000", {32000, 100}},
      {"BM40000,100", {100, 100}},
      {"BM10,10 R5 R40000 D5", {15, 10}},
      {"BM+0,-99999999 R5", {100, 100}},
      {"A1 S16 U32767 R1", {100, 100}},
      {"BM0,0 BM-32768,+32767", {-32768, 32767}},
      {"BM32767,0 BR1 BL1", {32767, 0}},
  };
  for (const PenCase& test : cases) {
    graphics.EnterMode();
    graphics.MovePen({100, 100});
    Draw(graphics, test.macro);
    EXPECT_EQ(graphics.pen(), test.pen) << test.macro;
  }
  graphics.EnterMode();
  Draw(graphics, "BM10,10 R5 R40000 R5");
  EXPECT_EQ(video.pixel(15, 10), 3);
  EXPECT_EQ(video.pixel(16, 10), 0);
}

TEST_F(DrawTest, PaintsFromThePen) {
  // The four lines close a box from (10,10) to (20,20) in colour 1. The blind move puts the pen
  // inside it, and P2,1 fills with 2 up to border colour 1.
  Draw(graphics, "BM10,10 C1 R10 D10 L10 U10 BM15,15 P2,1");
  EXPECT_EQ(video.pixel(15, 15), 2);
  EXPECT_EQ(video.pixel(25, 25), 0);
}

}  // namespace
}  // namespace korindel::platform
