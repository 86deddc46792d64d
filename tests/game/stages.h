#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/chapter_scripts.h"
#include "tests/game/journey.h"

namespace korindel::game {

// Where the game stands between two programs: the hand-off block and the
// player's record in korindel.dat.
struct Stage {
  Block block{};
  state::PlayerRecord record;
};

// What chapter three of the scripted road costs a player at level 1 and
// scores: four and a half days in London.
inline constexpr int kChapterThreeCost = 1170;
inline constexpr int kChapterThreeScore = 91;
// Chapter four's road: the £800 ticket, one helicopter at £300 and
// fourteen screens of islands at £20; the score that earns.
inline constexpr int kChapterFourCost = 800 + 300 + 14 * 20;
inline constexpr int kChapterFourScore = 95;

// Plays the game a stage at a time on one player file, and checks what each
// program leaves: the bytes it may write and no other, and its own fields
// of the player's record and nothing else of the file.
class WholeGame : public ::testing::Test {
 protected:
  // A boy of nine named Tom signs up: record 1 at level 1 with £12000.
  Stage SignUpTom() { return SignUp("Tom", 9, "b", 1); }

  Stage SignUp(std::string_view name, int age, std::string_view sex, int record_number) {
    const auto before = journey.FileBytes();
    const auto result = journey.Play(game::SignUp(name, age, sex) + UntilTheNextProgram('1'),
                                     SwitchedOnBlock(), 9 * 3600.0);
    Stage stage{result.report.handoff, journey.Record(record_number)};
    const int level = stage.record.level();
    const char sex_letter = stage.record.sex();
    EXPECT_EQ(stage.record, state::PlayerRecord::Fresh(name, level, age, sex_letter));
    Block expected = SwitchedOnBlock();
    ByteOf(expected, 1) = static_cast<std::uint8_t>(record_number % 256);
    ByteOf(expected, 2) = static_cast<std::uint8_t>(record_number / 256);
    ByteOf(expected, 3) = static_cast<std::uint8_t>(stage.record.capital() % 256);
    ByteOf(expected, 4) = static_cast<std::uint8_t>(stage.record.capital() / 256);
    ByteOf(expected, 5) = static_cast<std::uint8_t>(level);
    ByteOf(expected, 6) = static_cast<std::uint8_t>(age);
    ByteOf(expected, 7) = static_cast<std::uint8_t>(sex_letter);
    ByteOf(expected, 16) = '1';
    EXPECT_EQ(stage.block, expected);
    ExpectOnlyRecordChanged(before, record_number, stage.record);
    return stage;
  }

  // The player signs in again, by default on another day on a machine
  // switched on afresh, and carries on: the launcher rebuilds from the
  // record the block the last chapter left, and names the next chapter.
  Stage ComeBack(std::string_view name, const Stage& left,
                 const Block& block_found = SwitchedOnBlock()) {
    const int done = left.record.chapters_done();
    const std::string capital = std::to_string(left.record.capital());
    const auto before = journey.FileBytes();
    const auto result = journey.Play(
        SignIn(name) + Wait("Hello, " + std::string(name) + ", last time you played this") +
            "expect \"game, you had just completed Chapter " + std::to_string(done) + ",\"\n" +
            "expect \"with £" + capital + " of your capital left.\"\n" + Wait("you left off? > Y") +
            "key Enter\n" + UntilTheNextProgram('1' + done),
        block_found, 17 * 3600.0);
    Block expected = left.block;
    ByteOf(expected, 3) = static_cast<std::uint8_t>(left.record.capital() % 256);
    ByteOf(expected, 4) = static_cast<std::uint8_t>(left.record.capital() / 256);
    ByteOf(expected, 11) = 5;
    ByteOf(expected, 16) = static_cast<std::uint8_t>('1' + done);
    EXPECT_EQ(HandoffText(result.report.handoff), HandoffText(expected));
    EXPECT_EQ(journey.FileBytes(), before);
    return {result.report.handoff, left.record};
  }

  // Plays chapter n from the stage to its end and checks the hand-off and
  // the save.
  Stage PlayChapter(int chapter, const Stage& from, Closing closing) {
    const auto before = journey.FileBytes();
    int moves = 0;
    const auto result = journey.Play(ScriptOf(chapter, from.block, closing, &moves), from.block,
                                     ChapterClock(chapter));
    Stage stage{result.report.handoff, from.record};
    Block expected = from.block;
    state::PlayerRecord& saved = stage.record;
    saved.set_chapters_done(chapter);
    switch (chapter) {
      case 1:
        saved.set_chapter_one_result(100);
        break;
      case 2:
        // No help asked: the capital goes on as it came.
        ByteOf(expected, 6) = static_cast<std::uint8_t>(episode2::MovesScore(moves));
        ByteOf(expected, 8) = static_cast<std::uint8_t>(ByteOf(stage.block, 8));
        EXPECT_GE(ByteOf(stage.block, 8), 1);
        EXPECT_LE(ByteOf(stage.block, 8), 3);
        saved.set_chapter_two_score(ByteOf(expected, 6));
        saved.set_chapter_two_variant(ByteOf(expected, 8));
        break;
      case 3: {
        const int left = CapitalIn(from.block) - kChapterThreeCost;
        ByteOf(expected, 3) = static_cast<std::uint8_t>(left % 256);
        ByteOf(expected, 4) = static_cast<std::uint8_t>(left / 256);
        ByteOf(expected, 12) = 3;
        ByteOf(expected, 13) = 8;
        ByteOf(expected, 14) = kChapterThreeScore;
        saved.set_capital(left);
        saved.set_chapter_three_score(kChapterThreeScore);
        saved.set_amount_one(3);
        saved.set_amount_two(8);
        break;
      }
      default:
        // The capital left is saved, not handed on.
        ByteOf(expected, 15) = kChapterFourScore;
        saved.set_capital(CapitalIn(from.block) - kChapterFourCost);
        saved.set_chapter_four_score(kChapterFourScore);
        break;
    }
    ByteOf(expected, 16) =
        static_cast<std::uint8_t>(closing == Closing::kCarryOn ? '1' + chapter : '9');
    EXPECT_EQ(HandoffText(stage.block), HandoffText(expected));
    ExpectOnlyRecordChanged(before, RecordNumberIn(from.block), saved);
    return stage;
  }

  // The chapter's road for the player the block names.
  std::string ScriptOf(int chapter, const Block& block, Closing closing, int* moves) const {
    const Player player =
        ByteOf(block, 9) == 1
            ? kChampion
            : Player{ByteOf(block, 5), static_cast<char>(ByteOf(block, 7)), false};
    switch (chapter) {
      case 1:
        return ChapterOneScript(closing, player);
      case 2:
        return ChapterTwoScript(journey, block, closing, moves);
      case 3:
        return ChapterThreeScript(closing);
      default:
        return ChapterFourScript(closing, player);
    }
  }

  // The file is the one before with record k, and only record k, replaced.
  void ExpectOnlyRecordChanged(std::vector<std::uint8_t> before, int k,
                               const state::PlayerRecord& record) const {
    if (k < 1) {
      ADD_FAILURE() << "the block names no record";
      return;
    }
    const std::size_t offset = static_cast<std::size_t>(k - 1) * state::PlayerRecord::kSize;
    if (before.size() < offset + state::PlayerRecord::kSize) {
      before.resize(offset + state::PlayerRecord::kSize);
    }
    std::copy(record.bytes().begin(), record.bytes().end(),
              before.begin() + static_cast<std::ptrdiff_t>(offset));
    EXPECT_EQ(journey.FileBytes(), before) << "record " << k;
  }

  static int RecordNumberIn(const Block& block) {
    return ByteOf(block, 1) + 256 * ByteOf(block, 2);
  }
  static std::string HandoffText(const Block& block) { return driver::HandoffLine(block); }

  Journey journey;
};

}  // namespace korindel::game
