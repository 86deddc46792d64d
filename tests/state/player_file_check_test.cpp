/*
 * Checks PlayerFileProblem, which takes a file's bytes and gives an empty string for a player file
 * or else the sentence that says why not. TomsRecord builds one good record, Changed spoils a copy
 * of it in one place, and Joined strings records into a file. Each refused case thus differs from
 * a good file in a known way, and its whole message is compared.
 */
#include "state/player_file_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "state/player_record.h"

namespace korindel::state {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One record as the game writes it: Tom, 9, a boy, level 1, chapter 2 done.
Bytes TomsRecord() {
  Bytes record(36, ' ');
  const std::string name = "Tom       ";
  std::copy(name.begin(), name.end(), record.begin());
  record[10] = '2';
  // Low byte first: 224 + 46 × 256 = 12000.
  record[11] = 224, record[12] = 46;  // £12000
  record[13] = 1, record[14] = 0;     // level 1
  record[15] = 9, record[16] = 0;     // age 9
  record[17] = 'M';
  return record;
}

Bytes Joined(std::initializer_list<Bytes> records) {
  Bytes file;
  for (const Bytes& record : records) file.insert(file.end(), record.begin(), record.end());
  return file;
}

// The record is taken by value, so the change falls on a copy and the caller's record stays as it
// was.
Bytes Changed(Bytes record, const std::function<void(Bytes&)>& change) {
  change(record);
  return record;
}

TEST(PlayerFileCheck, TakesTheGamesOwnFiles) {
  EXPECT_EQ(PlayerFileProblem(TomsRecord()), "");
  const PlayerRecord eve = PlayerRecord::Fresh("Eve", 5, 14, 'F');
  const auto& fresh = eve.bytes();
  // 5 is the highest chapter digit taken; the ChapterSix case below shows 6 refused.
  const Bytes finished = Changed(TomsRecord(), [](Bytes& r) { r[10] = '5'; });
  EXPECT_EQ(PlayerFileProblem(Joined({TomsRecord(), Bytes(fresh.begin(), fresh.end()), finished})),
            "");
}

struct RefusedCase {
  const char* name;
  Bytes file;
  std::string problem;
};
// GoogleTest finds this by its name and the argument's namespace. Without it a failure could print
// the raw bytes, over a million for the longest case.
void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, SaysWhy) {
  EXPECT_EQ(PlayerFileProblem(GetParam().file), GetParam().problem);
}

const std::string kNot = "This is not a player file: ";

// The picture is padded to 8 + 28 = 36 bytes, so its length passes and its contents are what is
// refused. Levels 0 and 6 lie just outside 1 to 5. The 32768 blank records would also fail as
// record 1, so the message they get shows that the length is judged first.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        RefusedCase{"Empty", {}, "This file is empty: there is no player in it."},
        RefusedCase{"PartOfARecord", Changed(TomsRecord(), [](Bytes& r) { r.pop_back(); }),
                    kNot + "a player file holds whole records of 36 bytes."},
        RefusedCase{"APicture",
                    Joined({{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, Bytes(28, 0)}),
                    kNot + "record 1 is not a player's."},
        RefusedCase{"ASecondRecordOfText", Joined({TomsRecord(), Bytes(36, 'x')}),
                    kNot + "record 2 is not a player's."},
        RefusedCase{"NoName",
                    Changed(TomsRecord(), [](Bytes& r) { std::fill_n(r.begin(), 10, ' '); }),
                    kNot + "record 1 is not a player's."},
        RefusedCase{"ChapterSix", Changed(TomsRecord(), [](Bytes& r) { r[10] = '6'; }),
                    kNot + "record 1 is not a player's."},
        RefusedCase{"LevelSix", Changed(TomsRecord(), [](Bytes& r) { r[13] = 6; }),
                    kNot + "record 1 is not a player's."},
        RefusedCase{"LevelZero", Changed(TomsRecord(), [](Bytes& r) { r[13] = 0; }),
                    kNot + "record 1 is not a player's."},
        RefusedCase{"NeitherBoyNorGirl", Changed(TomsRecord(), [](Bytes& r) { r[17] = 'X'; }),
                    kNot + "record 1 is not a player's."},
        RefusedCase{"ControlCodeInTheName", Changed(TomsRecord(), [](Bytes& r) { r[3] = '\n'; }),
                    kNot + "record 1 is not a player's."},
        RefusedCase{"MoreThanTheGameCanCount", Bytes(36 * 32768, ' '),
                    kNot + "it is far too long."}),
    [](const ::testing::TestParamInfo<RefusedCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace korindel::state
