// korindel.dat of every awkward length and content, through the sign-in and
// on into a chapter: nothing crashes, a new player's record goes where the
// file's length says, and no byte of anyone else is changed.
#include <gtest/gtest.h>

#include <random>

#include "tests/game/stages.h"

namespace korindel::game {
namespace {

// A case's words as a test's name.
std::string TestName(std::string words) {
  std::replace(words.begin(), words.end(), ' ', '_');
  return words;
}

std::vector<std::uint8_t> Repeated(std::size_t length, std::uint8_t byte) {
  return std::vector<std::uint8_t>(length, byte);
}

std::vector<std::uint8_t> Noise(std::size_t length, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(length);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random() % 256);
  return bytes;
}

std::vector<std::uint8_t> RecordThen(const state::PlayerRecord& record,
                                     std::vector<std::uint8_t> tail) {
  std::vector<std::uint8_t> bytes(record.bytes().begin(), record.bytes().end());
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

state::PlayerRecord Done(int chapters, const std::function<void(state::PlayerRecord&)>& change) {
  state::PlayerRecord record = state::PlayerRecord::Fresh("TOM", 1, 9, 'M');
  record.set_chapters_done(chapters);
  change(record);
  return record;
}

// Tom's record with a bell, a zero and a block after his name: no name a
// child can type.
state::PlayerRecord ControlsAfterTom() {
  auto bytes = Done(3, [](auto&) {}).bytes();
  bytes[3] = 7;
  bytes[4] = 0;
  bytes[5] = 219;
  return state::PlayerRecord(bytes);
}

struct AwkwardFile {
  const char* what;
  std::vector<std::uint8_t> bytes;
  int new_record;  // where a new player goes: the whole records, plus one
};

class NewPlayerOnAnAwkwardFile : public WholeGame,
                                 public ::testing::WithParamInterface<AwkwardFile> {};

TEST_P(NewPlayerOnAnAwkwardFile, SignsUpAtTheNextWholeRecordAndChapterOneSavesThere) {
  journey.StoreFile(GetParam().bytes);
  const Stage stage = SignUp("Tom", 9, "b", GetParam().new_record);
  PlayChapter(1, stage, Closing::kStop);
  EXPECT_EQ(journey.Record(GetParam().new_record).chapters_done(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Game, NewPlayerOnAnAwkwardFile,
    ::testing::Values(AwkwardFile{"empty", {}, 1}, AwkwardFile{"one byte", {'x'}, 1},
                      AwkwardFile{"35 bytes", Repeated(35, 'A'), 1},
                      AwkwardFile{"a record and a byte",
                                  RecordThen(state::PlayerRecord::Fresh("ANN", 2, 6, 'F'), {'x'}),
                                  2},
                      AwkwardFile{"100 bytes", Repeated(100, 'x'), 3},
                      AwkwardFile{"zeros", Repeated(72, 0), 3},
                      AwkwardFile{"bytes of 255", Repeated(36 * 4 + 7, 255), 5},
                      AwkwardFile{"noise", Noise(36 * 3 + 17, 7), 4},
                      AwkwardFile{"a blank name", Repeated(36, ' '), 2},
                      AwkwardFile{"a name with control characters and graphics",
                                  RecordThen(ControlsAfterTom(), {}), 2}),
    [](const auto& test) { return TestName(test.param.what); });

// A returning player whose record holds what no program writes.
struct AwkwardRecord {
  const char* what;
  state::PlayerRecord record;
  std::string shown;  // on the greeting
};

class ReturningWithAnAwkwardRecord : public WholeGame,
                                     public ::testing::WithParamInterface<AwkwardRecord> {};

// The greeting, yes to carrying on, and the next chapter begins; the record
// is left as it was.
TEST_P(ReturningWithAnAwkwardRecord, IsGreetedAndCarriesOnWithoutAnyChange) {
  const AwkwardRecord& awkward = GetParam();
  journey.Store({state::PlayerRecord::Fresh("ANN", 2, 6, 'F'), awkward.record});
  const auto before = journey.FileBytes();
  const int next = '1' + awkward.record.chapters_done();
  const auto result = journey.Play(SignIn("tom") + Wait(awkward.shown) + Wait("you left off? >") +
                                       "key Enter\n" + UntilTheNextProgram(next),
                                   SwitchedOnBlock(), 17 * 3600.0);
  EXPECT_EQ(result.byte(16), next);
  EXPECT_EQ(result.byte(1), 2);
  EXPECT_EQ(journey.FileBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Game, ReturningWithAnAwkwardRecord,
    ::testing::Values(
        AwkwardRecord{"a negative capital", Done(1, [](auto& r) { r.set_capital(-500); }),
                      "with £-500 of your capital left."},
        AwkwardRecord{"the largest capital", Done(2, [](auto& r) { r.set_capital(32767); }),
                      "with £32767 of your capital left."},
        AwkwardRecord{"a level of 77", Done(2, [](auto& r) { r.set_level(77); }), "Chapter 2,"},
        AwkwardRecord{"a blank level and age",
                      Done(3,
                           [](auto& r) {
                             r.set_level(state::PlayerRecord::kUntouched);
                             r.set_age(state::PlayerRecord::kUntouched);
                           }),
                      "Chapter 3,"},
        AwkwardRecord{"a sex that is neither", Done(1, [](auto& r) { r.set_sex('?'); }),
                      "Chapter 1,"}),
    [](const auto& test) { return TestName(test.param.what); });

// Chapter three's amounts never written: chapter four is handed a ticket
// and a helicopter at £0, and can still be played to the island and saved.
TEST_F(WholeGame, AChapterThreeRecordWithoutItsAmountsStillLetsChapterFourBeWon) {
  const state::PlayerRecord blank = Done(3, [](auto& r) { r.set_capital(5000); });
  journey.Store({blank});
  const auto signed_in = journey.Play(
      SignIn("Tom") + Wait("you left off? >") + "key Enter\n" + UntilTheNextProgram('4'),
      SwitchedOnBlock(), 17 * 3600.0);
  EXPECT_EQ(signed_in.byte(12), 0);
  EXPECT_EQ(signed_in.byte(13), 0);
  EXPECT_EQ(signed_in.byte(14), 0);
  const auto result =
      journey.Play(ChapterFourScript(Closing::kStop), signed_in.report.handoff, ChapterClock(4));
  const state::PlayerRecord saved = journey.Record(1);
  EXPECT_EQ(saved.chapters_done(), 4);
  EXPECT_EQ(saved.capital(), 5000 - 14 * 20);
  EXPECT_EQ(saved.amount_one(), state::PlayerRecord::kUntouched);
  EXPECT_EQ(result.byte(16), '9');
}

// A level the launcher never gives comes back from the record as it is;
// the chapter plays it as level 5 and saves.
TEST_F(WholeGame, ALevelOfSeventySevenInTheRecordPlaysChapterThreeAsLevelFive) {
  journey.Store({Done(2, [](auto& r) { r.set_capital(12000); })});
  state::PlayerRecord odd = journey.Record(1);
  odd.set_level(77);
  journey.Store({odd});
  const auto signed_in = journey.Play(
      SignIn("Tom") + Wait("you left off? >") + "key Enter\n" + UntilTheNextProgram('3'),
      SwitchedOnBlock(), 17 * 3600.0);
  EXPECT_EQ(signed_in.byte(5), 77);
  journey.Play(ChapterThreeScript(Closing::kStop), signed_in.report.handoff, ChapterClock(3));
  const state::PlayerRecord saved = journey.Record(1);
  EXPECT_EQ(saved.chapters_done(), 3);
  EXPECT_EQ(saved.level(), 77);
  EXPECT_EQ(saved.amount_one(), 3);
  EXPECT_EQ(saved.amount_two(), 8);
}

}  // namespace
}  // namespace korindel::game

namespace korindel::game {
namespace {

// Stray bytes after the last whole record belong to no one: a returning
// player's save leaves them as they are.
TEST_F(WholeGame, StrayBytesAfterTheLastRecordOutliveAReturningPlayersSave) {
  state::PlayerRecord tom = state::PlayerRecord::Fresh("Tom", 1, 9, 'M');
  tom.set_chapters_done(1);
  tom.set_chapter_one_result(100);
  journey.StoreFile(RecordThen(tom, Noise(20, 3)));
  const Stage left{{1, 0, 224, 46, 1, 9, 'M', 0, 0, 'C', 0, 0, 0, 0, 0, '9'}, tom};
  PlayChapter(2, ComeBack("Tom", left), Closing::kStop);
  const auto bytes = journey.FileBytes();
  ASSERT_EQ(bytes.size(), 36u + 20u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 36, bytes.end()), Noise(20, 3));
}

}  // namespace
}  // namespace korindel::game
