// Each chapter started from a hand-off block that no launcher wrote (a
// hand-off file lost, cut short or filled with rubbish): it never crashes,
// asks for the right disk when the record is not there, and writes nothing
// to korindel.dat that it should not.
#include <gtest/gtest.h>

#include <random>

#include "tests/game/chapter_scripts.h"
#include "tests/game/journey.h"

namespace korindel::game {
namespace {

// Into each chapter's play, then a while at it, whatever it shows.
std::string IntoThePlayOf(int chapter) {
  switch (chapter) {
    case 1:
      return Wait("E=Examine  O=Open  T=Take") + "key Right 4\nsleep 40\n";
    case 2:
      return episode2::testing::Consent() + "sleep 20\ntype \"A1\"\nkey Enter\nsleep 5\n";
    case 3:
      return episode3::testing::ReadBriefing() + "sleep 40\n";
    default:
      return Wait("Press <RETURN> to continue >") + "key Enter\nsleep 20\nkey Enter\nsleep 30\n" +
             TypedLine("G4") + "sleep 10\n" + TypedLine("c") + "sleep 5\n";
  }
}

struct BadBlock {
  const char* what;
  Block bytes;  // bytes 1 and 2 name record 1; byte 16 is set per chapter
};

Block Rubbish(unsigned seed) {
  std::mt19937 random(seed);
  Block block{};
  for (std::uint8_t& byte : block) byte = static_cast<std::uint8_t>(random() % 256);
  ByteOf(block, 1) = 1;
  ByteOf(block, 2) = 0;
  if (ByteOf(block, 9) == 1) ByteOf(block, 9) = 0;
  return block;
}

const BadBlock kBadBlocks[] = {
    {"nothing but the record", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"every byte 255", {1, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0}},
    {"level 6, a capital of 32767, sex X",
     {1, 0, 255, 127, 6, 200, 'X', 9, 2, 'C', 7, 99, 99, 200, 200, 0}},
    {"a capital past 32767", {1, 0, 64, 156, 3, 9, 'F', 4, 0, 'C', 0, 1, 1, 0, 0, 0}},
    {"rubbish 1", Rubbish(1)},
    {"rubbish 2", Rubbish(2)},
};

class ChapterFromABadBlock : public ::testing::TestWithParam<std::tuple<int, BadBlock>> {};

TEST_P(ChapterFromABadBlock, PlaysWithoutCrashingAndLeavesTheFileAlone) {
  const auto [chapter, bad] = GetParam();
  Journey journey;
  journey.Store(
      {state::PlayerRecord::Fresh("TOM", 1, 9, 'M'), state::PlayerRecord::Fresh("ANN", 2, 6, 'F')});
  const auto before = journey.FileBytes();
  Block block = bad.bytes;
  ByteOf(block, 16) = static_cast<std::uint8_t>('0' + chapter);
  const auto result = journey.Play(IntoThePlayOf(chapter) + "end\n", block, ChapterClock(chapter));
  EXPECT_EQ(result.report.status, driver::RunStatus::kCompleted) << bad.what << result.err;
  EXPECT_EQ(journey.FileBytes(), before) << bad.what;
}

INSTANTIATE_TEST_SUITE_P(Game, ChapterFromABadBlock,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4),
                                            ::testing::ValuesIn(kBadBlocks)));

// A record number that is not in the file: the disk prompt, with the drive
// the block names, until ESC ends the game; nothing is written.
TEST(GameBadBlock, ARecordThatIsNotThereAsksForTheDiskAndEscapeStops) {
  for (int chapter = 1; chapter <= 4; ++chapter) {
    for (const int record : {3, 300, 65535}) {
      Journey journey;
      journey.Store({state::PlayerRecord::Fresh("TOM", 1, 9, 'M'),
                     state::PlayerRecord::Fresh("ANN", 2, 6, 'F')});
      const auto before = journey.FileBytes();
      Block block{};
      ByteOf(block, 1) = static_cast<std::uint8_t>(record % 256);
      ByteOf(block, 2) = static_cast<std::uint8_t>(record / 256);
      ByteOf(block, 5) = 1;
      ByteOf(block, 7) = 'M';
      ByteOf(block, 10) = 'B';
      ByteOf(block, 16) = static_cast<std::uint8_t>('0' + chapter);
      const auto result = journey.Play(
          Wait("Insert the disk containing") + Wait("KORINDEL.DAT in drive B:") + "key Space\n" +
              "sleep 1\n" + Wait("(Press <ESC> to Abort)") + "key Esc\n",
          block, ChapterClock(chapter));
      EXPECT_EQ(result.byte(16), '9') << "chapter " << chapter << ", record " << record;
      EXPECT_EQ(journey.FileBytes(), before) << "chapter " << chapter << ", record " << record;
    }
  }
}

}  // namespace
}  // namespace korindel::game

namespace korindel::game {
namespace {

// A level byte the launcher never writes plays as the nearest level the
// chapters know: chapter four's journal island comes on the 15th screen at
// level 1 and the 75th at level 5, so the chapter can still be won.
TEST(GameBadBlock, ALevelOutsideOneToFivePlaysAsTheNearestLevel) {
  for (const auto& [level_byte, plays_as] : {std::pair{0, 1}, std::pair{6, 5}, std::pair{255, 5}}) {
    Journey journey;
    journey.Store({state::PlayerRecord::Fresh("TOM", 1, 9, 'M')});
    Block block{1, 0, 8000 % 256, 8000 / 256, 0, 9, 'M', 0, 0, 'C', 0, 3, 8, 0, 0, '4'};
    ByteOf(block, 5) = static_cast<std::uint8_t>(level_byte);
    const auto result = journey.Play(
        ChapterFourScript(Closing::kStop, Player{plays_as, 'M', false}), block, ChapterClock(4));
    EXPECT_EQ(result.byte(16), '9') << "level byte " << level_byte;
    EXPECT_EQ(journey.Record(1).chapters_done(), 4) << "level byte " << level_byte;
  }
}

// Record number 0 names no record: the chapter stops at its start with the
// error named, before the child plays a chapter that could never be saved.
TEST(GameBadBlock, RecordNumberZeroStopsTheChapterAtItsStart) {
  for (int chapter = 1; chapter <= 4; ++chapter) {
    Journey journey;
    journey.Store({state::PlayerRecord::Fresh("TOM", 1, 9, 'M')});
    const auto before = journey.FileBytes();
    Block block{0, 0, 224, 46, 1, 9, 'M', 0, 0, 'C', 0, 3, 8, 0, 0, 0};
    ByteOf(block, 16) = static_cast<std::uint8_t>('0' + chapter);
    const auto result = journey.Play(Wait("A type 63 Error has just occurred") + "key Space\n",
                                     block, ChapterClock(chapter));
    EXPECT_EQ(result.byte(16), '9') << "chapter " << chapter;
    EXPECT_EQ(journey.FileBytes(), before) << "chapter " << chapter;
  }
}

}  // namespace
}  // namespace korindel::game
