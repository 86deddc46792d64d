// The parents' view of the player file: what it prints for every kind of
// file a parent may point it at, and that it never makes or changes a file.
#include "driver/players_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

#include "driver/left_chapter.h"
#include "state/player_record.h"
#include "tests/support/temporary_directory.h"

namespace korindel::driver {
namespace {

namespace fs = std::filesystem;
using state::PlayerRecord;
using ::testing::HasSubstr;
using ::testing::Not;

// Lays the records end to end with no header or separator, which is all a player file is in these
// tests. At 36 bytes a record, the second one starts at byte 36 and the third at byte 72.
std::string BytesOf(const std::vector<PlayerRecord>& records) {
  std::string bytes;
  for (const PlayerRecord& record : records)
    bytes.append(record.bytes().begin(), record.bytes().end());
  return bytes;
}

// Ann, ten, has finished the whole game: 82.05% in hundredths.
PlayerRecord FinishedAnn() {
  PlayerRecord ann = PlayerRecord::Fresh("Ann", 1, 10, 'F');
  // A count of 5, one more than the four chapters, stands for the whole game done: the table
  // prints "finished" for it, and the JSON gives 4 chapters with "finished" true.
  ann.set_chapters_done(5);
  ann.set_chapter_one_result(100);
  ann.set_chapter_two_score(70);
  ann.set_chapter_three_score(80);
  ann.set_chapter_four_score(95);
  ann.set_capital(6150);
  ann.set_amount_one(1);
  ann.set_amount_two(1);
  ann.set_final_score(8205);
  return ann;
}

// Tom, seven, is in London: chapters one and two done, £11000 left.
PlayerRecord TomInLondon() {
  // The capital is not set here: the £11000 the tests expect is what Fresh gives at level 2, while
  // Lucy at level 1 starts with £12000.
  PlayerRecord tom = PlayerRecord::Fresh("TOM", 2, 7, 'M');
  tom.set_chapters_done(2);
  tom.set_chapter_one_result(100);
  tom.set_chapter_two_score(88);
  tom.set_chapter_two_variant(2);
  return tom;
}

// What one run gave back. The code stays at -1 where a test compares the return value directly
// instead of storing it.
struct Command {
  int code = -1;
  std::string out;
  std::string err;
};

// Each test has a data directory of its own: it writes the file it needs there, runs the command
// and compares what was printed.
class PlayersView : public ::testing::Test {
 protected:
  Command Run(std::vector<std::string_view> extra = {}) const {
    // The list below holds views, not copies, so the path needs a named string that lives until
    // the command has returned.
    const std::string dir = scratch.path().string();
    std::vector<std::string_view> args = {"--players", "--dir", dir};
    args.insert(args.end(), extra.begin(), extra.end());
    Command command;
    const RunOutput output{[&](std::string_view text) { command.out += text; },
                           [&](std::string_view text) { command.err += text; }};
    // The environment answers null for every name, as if no variable were set, so the result
    // depends on --dir alone and not on the machine that runs the tests.
    command.code = RunPlayersCommand(
        args, [](const char*) -> const char* { return nullptr; }, output);
    return command;
  }
  // Every file and folder under the data directory with its bytes.
  std::set<std::pair<std::string, std::string>> Contents() const {
    // A set sorts its pairs, so two snapshots compare equal whatever order the directory is walked
    // in. Time stamps are not part of the comparison.
    std::set<std::pair<std::string, std::string>> contents;
    for (const auto& entry : fs::recursive_directory_iterator(scratch.path())) {
      const std::string name = fs::relative(entry.path(), scratch.path()).string();
      contents.emplace(name, entry.is_regular_file() ? scratch.Read(name) : "(folder)");
    }
    return contents;
  }
  fs::path File() const { return scratch.path() / "korindel.dat"; }

  testing::TemporaryDirectory scratch;
};

// Compares the whole text rather than phrases, so a shift of one space in a column fails. The rows
// keep the order of the file, not of names or ages.
TEST_F(PlayersView, ShowsEachPlayerAsARowAParentCanRead) {
  PlayerRecord lucy = PlayerRecord::Fresh("Lucy", 1, 10, 'F');  // signed in, nothing played
  scratch.Write("korindel.dat", BytesOf({TomInLondon(), lucy, FinishedAnn()}));
  const Command shown = Run();
  EXPECT_EQ(shown.code, kPlayersShown);
  EXPECT_EQ(shown.err, "");
  EXPECT_EQ(shown.out,
            "3 players in " + File().string() +
                "\n\n"
                "No  Name  Age  Boy/girl  Level  Chapters done   One  Two  Three  Four  Capital  "
                "Final score\n"
                " 1  TOM     7  boy           2  2 of 4         done   88      -     -   £11000\n"
                " 2  Lucy   10  girl          1  0 of 4            -    -      -     -   £12000\n"
                " 3  Ann    10  girl          1  finished       done   70     80    95    £6150"
                "       82.05%\n"
                "\n"
                "Chapters done: how many of the four chapters the player has finished.\n"
                "Level: set by the age at sign-in, it makes the game harder and the starting\n"
                "money smaller: 1 for ages 8 to 12, 2 for 5 to 7 and 13 to 15, 3 for 2 to 4\n"
                "and 16 to 18, 4 for 1 and 19 to 21, 5 for 22 and over.\n"
                "One to Four: chapter one done, then the score out of 100 of chapters two to "
                "four;\n"
                "- for a chapter not played yet. The final score shows once the whole game is "
                "done.\n");
}

// A record laid out by hand, byte by byte: two-byte fields low byte first,
// "  " for a field nobody wrote (which reads as 8224).
std::string Field(int value) {
  // Example: 9000 is 0x2328, so the bytes are 0x28 and 0x23. 8224 is 0x2020, which gives two
  // spaces, the very bytes of kBlank.
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}
const std::string kBlank = "  ";
// The widths add up to 36: ten for the name, one for the chapters done, six for capital, level and
// age, one for the letter, two for chapter one, six for the other chapters, eight blank and two
// for the final score.
std::string HandMadeRecord(const std::string& name, char done, const std::string& two,
                           const std::string& three, const std::string& four,
                           const std::string& final_score) {
  // The name must be at most ten bytes: the subtraction is unsigned, and a longer name would ask
  // for a huge number of spaces.
  std::string record = name + std::string(10 - name.size(), ' ');
  record += done;
  record += Field(9000) + Field(4) + Field(19) + "M" + Field(100) + two + three + four + kBlank +
            kBlank + kBlank + kBlank + final_score;
  return record;
}

// Fields the game never wrote are chapters not played yet, never the
// number their blanks make ("8224" out of 100, or 82.24%).
TEST_F(PlayersView, ShowsFieldsNeverWrittenAsNotPlayedYet) {
  // Sam's count says finished although chapter three and the final score are blank; Jo's final
  // score is written as 8224, the same two bytes as a blank. Both must come out as not there, and
  // as null in the JSON.
  const std::string sam = HandMadeRecord("Sam", '5', Field(61), kBlank, Field(77), kBlank);
  const std::string jo = HandMadeRecord("Jo", '3', kBlank, Field(45), kBlank, Field(8224));
  // A wrong length would move the start of Jo's record and make the later checks fail for a
  // misleading reason, so the test stops here.
  ASSERT_EQ(sam.size(), 36u);
  scratch.Write("korindel.dat", sam + jo);
  const Command table = Run();
  EXPECT_THAT(table.out, HasSubstr(" 1  Sam    19  boy           4  finished       done   61      -"
                                   "    77    £9000\n"));
  EXPECT_THAT(table.out, HasSubstr(" 2  Jo     19  boy           4  3 of 4         done    -     45"
                                   "     -    £9000\n"));
  EXPECT_THAT(table.out, Not(HasSubstr("8224")));
  EXPECT_THAT(table.out, Not(HasSubstr("82.24")));
  const Command json = Run({"--json"});
  EXPECT_THAT(json.out, HasSubstr("\"name\": \"Sam\", \"age\": 19, \"boy_or_girl\": \"boy\", "
                                  "\"level\": 4, \"chapters_done\": 4, \"finished\": true, "
                                  "\"chapter_one_done\": true, \"chapter_two_score\": 61, "
                                  "\"chapter_three_score\": null, \"chapter_four_score\": 77, "
                                  "\"capital\": 9000, \"final_score_percent\": null}"));
  EXPECT_THAT(json.out, HasSubstr("\"chapter_two_score\": null, \"chapter_three_score\": 45, "
                                  "\"chapter_four_score\": null"));
}

// Sign-in never keeps a blank name, so a record with one is nobody's.
TEST_F(PlayersView, CountsARecordWithABlankNameAsNoPlayer) {
  // The blank record comes second and must not hide the good one before it: one player is counted,
  // and the other record is named by its place.
  scratch.Write("korindel.dat", BytesOf({PlayerRecord::Fresh("Lucy", 1, 10, 'F')}) +
                                    HandMadeRecord("", '1', kBlank, kBlank, kBlank, kBlank));
  const Command shown = Run();
  EXPECT_THAT(shown.out, HasSubstr("1 player in "));
  EXPECT_THAT(shown.out, HasSubstr("Record 2 holds no player"));
}

// A mistyped folder is not a folder nobody played in: the parent is told which it is.
TEST_F(PlayersView, TellsAMissingFolderFromOneWithoutAPlayerFile) {
  Command command;
  const RunOutput output{[&](std::string_view text) { command.out += text; },
                         [&](std::string_view text) { command.err += text; }};
  const std::string missing = (scratch.path() / "no-such-folder").string();
  EXPECT_EQ(RunPlayersCommand(
                {"--players", "--dir", missing}, [](const char*) -> const char* { return nullptr; },
                output),
            kPlayersNone);
  EXPECT_EQ(command.err,
            "There is no folder " + missing + ": check the folder given with --dir.\n");
  EXPECT_FALSE(fs::exists(missing));
  // The scratch directory exists but holds no file yet, which is the second case: the folder is
  // right and only the player file is not there.
  EXPECT_THAT(Run().err, HasSubstr("There is no player file at " + File().string() +
                                   ": nobody has played the game with this data directory yet."));
}

// The name takes seven bytes in UTF-8 but six columns, so padding counted in bytes would pull its
// age one place to the left.
TEST_F(PlayersView, KeepsTheColumnsStraightForANameWithAPcLetter) {
  // 0x81 is u with two dots on the PC; it is one letter wide on the terminal too.
  scratch.Write("korindel.dat", BytesOf({PlayerRecord::Fresh("J\x81rgen", 1, 10, 'M'),
                                         PlayerRecord::Fresh("Al", 1, 10, 'M')}));
  const Command shown = Run();
  EXPECT_THAT(shown.out, HasSubstr(" 1  Jürgen   10  boy "));
  EXPECT_THAT(shown.out, HasSubstr(" 2  Al       10  boy "));
}

// The stored 5 of a finished player becomes 4 chapters and a separate flag, and scores not reached
// become null. The lists at the end are written even when empty.
TEST_F(PlayersView, GivesTheSamePlayersAsJson) {
  scratch.Write("korindel.dat", BytesOf({TomInLondon(), FinishedAnn()}));
  const Command shown = Run({"--json"});
  EXPECT_EQ(shown.code, kPlayersShown);
  EXPECT_EQ(
      shown.out,
      "{\"file\": \"" + File().string() +
          "\", \"players\": [\n"
          "  {\"record\": 1, \"name\": \"TOM\", \"age\": 7, \"boy_or_girl\": \"boy\", "
          "\"level\": 2, \"chapters_done\": 2, \"finished\": false, \"chapter_one_done\": "
          "true, \"chapter_two_score\": 88, \"chapter_three_score\": null, "
          "\"chapter_four_score\": null, \"capital\": 11000, \"final_score_percent\": "
          "null},\n"
          "  {\"record\": 2, \"name\": \"Ann\", \"age\": 10, \"boy_or_girl\": \"girl\", "
          "\"level\": 1, \"chapters_done\": 4, \"finished\": true, \"chapter_one_done\": "
          "true, \"chapter_two_score\": 70, \"chapter_three_score\": 80, "
          "\"chapter_four_score\": 95, \"capital\": 6150, \"final_score_percent\": 82.05}\n"
          "], \"records_without_a_player\": [], \"left_in_the_middle\": [], \"stray_bytes\": 0}\n");
}

// A quote or a backslash would end or alter the JSON string, so each gets a backslash before it:
// a"b\c is written a\"b\\c. The C++ literal doubles those signs once more.
TEST_F(PlayersView, EscapesANameThatWouldBreakTheJson) {
  scratch.Write("korindel.dat", BytesOf({PlayerRecord::Fresh("a\"b\\c", 1, 10, 'M')}));
  EXPECT_THAT(Run({"--json"}).out, HasSubstr("\"name\": \"a\\\"b\\\\c\""));
}

// What a parent is told for each kind of file, on which stream, with which exit code.
struct FileCase {
  // Becomes the name of the test once its spaces are underscores, so it must be unique and hold
  // only letters, digits and spaces.
  const char* what;
  // nullopt and "" are two different cases: no file, which ends with kPlayersNone, and a file of
  // no bytes, which ends with kPlayersShown.
  std::optional<std::string> bytes;  // no file at all when empty
  int code;
  std::string out;  // a phrase of what is printed, or "" for nothing
  std::string err;
};
// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of FileCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* out) {
  *out << c.what;
}

class PlayersViewOfAFile : public PlayersView, public ::testing::WithParamInterface<FileCase> {};

TEST_P(PlayersViewOfAFile, SaysWhatItFoundAndTouchesNothing) {
  if (GetParam().bytes) scratch.Write("korindel.dat", *GetParam().bytes);
  // Taken after the file is written and compared after both runs, so neither the table nor the
  // JSON may leave anything behind.
  const auto before = Contents();
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "json" : "table");
    const Command shown = json ? Run({"--json"}) : Run();
    EXPECT_EQ(shown.code, GetParam().code);
    if (GetParam().out.empty()) {
      EXPECT_EQ(shown.out, "");
    } else if (!json) {
      // The phrase is the wording of the table, so the JSON run skips it.
      EXPECT_THAT(shown.out, HasSubstr(GetParam().out));
    }
    if (GetParam().err.empty()) {
      EXPECT_EQ(shown.err, "");
    } else {
      EXPECT_THAT(shown.err, HasSubstr(GetParam().err));
    }
  }
  EXPECT_EQ(Contents(), before);
}

const PlayerRecord kLucy = PlayerRecord::Fresh("Lucy", 1, 10, 'F');

// Whole records are not enough: 72 zeros and 108 letters both divide by 36 and are refused. One
// good record is enough: with 7 more bytes, or 36 bytes of noise, the file is shown and the rest
// is reported.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayersViewOfAFile,
    ::testing::Values(
        FileCase{"missing", std::nullopt, kPlayersNone, "", "There is no player file at "},
        FileCase{"empty", "", kPlayersShown, "is empty: nobody has signed in yet", ""},
        FileCase{"too short for a record", std::string(35, 'A'), kPlayersNone, "",
                 "is not a player file of this game"},
        FileCase{"zeros", std::string(72, '\0'), kPlayersNone, "",
                 "is not a player file of this game"},
        FileCase{"text", std::string(36 * 3, 'x'), kPlayersNone, "",
                 "is not a player file of this game"},
        FileCase{"a player and stray bytes", BytesOf({kLucy}) + "1234567", kPlayersShown,
                 "The file ends in 7 bytes that make no whole record; the game ignores them.", ""},
        FileCase{"a player and a record of noise", BytesOf({kLucy}) + std::string(36, '\xff'),
                 kPlayersShown,
                 "Record 2 holds no player the game could have written; the game leaves it as "
                 "it is.",
                 ""}),
    [](const auto& test) {
      std::string name = test.param.what;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

TEST_F(PlayersView, SaysSoWhenThePlayerFileIsAFolder) {
  fs::create_directory(File());
  const Command shown = Run();
  EXPECT_EQ(shown.code, kPlayersNone);
  EXPECT_THAT(shown.err, HasSubstr("cannot read " + File().string()));
}

// A planted link or pipe in the player file's place is neither followed nor
// waited on: the parent is told, and nothing else is read.
TEST_F(PlayersView, NeitherFollowsALinkNorWaitsOnAPipe) {
  // The target is a good player file, so a view that followed the link would succeed and print
  // Lucy.
  const fs::path elsewhere = scratch.path() / "elsewhere.dat";
  std::ofstream(elsewhere, std::ios::binary) << BytesOf({kLucy});
  fs::create_symlink(elsewhere, File());
  Command shown = Run();
  EXPECT_EQ(shown.code, kPlayersNone);
  EXPECT_THAT(shown.err, HasSubstr("cannot read " + File().string()));
  EXPECT_THAT(shown.out, Not(HasSubstr("Lucy")));

  // Removes the link itself, not its target, and frees the name: mkfifo fails on a path that
  // exists.
  fs::remove(File());
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here, so a plain open would hang the test.
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
  shown = Run();
  EXPECT_EQ(shown.code, kPlayersNone);
  EXPECT_THAT(shown.err, HasSubstr("cannot read " + File().string()));
}

// A file far longer than any player file (a sparse one of 2 GiB) is
// refused by its length, before a byte of it is read.
TEST_F(PlayersView, RefusesAFileLongerThanAnyPlayerFileUnread) {
  { std::ofstream(File(), std::ios::binary) << BytesOf({kLucy}); }
  // The file still begins with Lucy's good record, so its length is the reason to refuse it. The
  // shift is done in 64 bits, as 2147483648 does not fit a signed 32-bit int.
  fs::resize_file(File(), std::uint64_t{2} << 30);
  const Command shown = Run();
  EXPECT_EQ(shown.code, kPlayersNone);
  // 1179648 is 32768 records of 36 bytes.
  EXPECT_THAT(shown.err, HasSubstr("it is 2147483648 bytes long, longer than any player file "
                                   "(1179648 bytes at most)"));
  EXPECT_THAT(shown.out, Not(HasSubstr("Lucy")));
}

TEST_F(PlayersView, RefusesWhatItDoesNotKnow) {
  for (const std::vector<std::string_view>& args :
       {std::vector<std::string_view>{"--players", "--dir"},
        std::vector<std::string_view>{"--players", "--fullscreen"}}) {
    Command command;
    const RunOutput output{[&](std::string_view text) { command.out += text; },
                           [&](std::string_view text) { command.err += text; }};
    EXPECT_EQ(RunPlayersCommand(
                  args, [](const char*) -> const char* { return nullptr; }, output),
              kPlayersBadCommand);
    EXPECT_THAT(command.err, HasSubstr(std::string(kPlayersUsage)));
  }
}

TEST_F(PlayersView, LooksInThePlayersOwnDataDirectoryByDefault) {
  fs::create_directories(scratch.path() / "korindel");
  std::ofstream(scratch.path() / "korindel" / "korindel.dat", std::ios::binary) << BytesOf({kLucy});
  // Outlives the call, because the lookup below returns a pointer into this string.
  const std::string data_home = scratch.path().string();
  Command command;
  const RunOutput output{[&](std::string_view text) { command.out += text; },
                         [&](std::string_view text) { command.err += text; }};
  const Environment environment = [&](const char* name) -> const char* {
    return std::string_view(name) == "XDG_DATA_HOME" ? data_home.c_str() : nullptr;
  };
  EXPECT_EQ(RunPlayersCommand({"--players"}, environment, output), kPlayersShown);
  EXPECT_THAT(command.out, HasSubstr(" 1  Lucy   10  girl "));
}

}  // namespace
}  // namespace korindel::driver

namespace korindel::driver {
namespace {

// The text a sitting leaves of a chapter in the middle.
std::string LeftText(int chapter, const std::string& player) {
  // Joins the head from LeftChapterHead to a few recorded lines. The date in the "exact" line is
  // the one the view is expected to report as the day the chapter was begun.
  LeftChapter left;
  left.chapter = chapter;
  left.player = player;
  return LeftChapterHead(left) + "exact 16:40:02.500000 2027-01-02\nkey Enter\nthen +1000\n";
}

// Each file shows one outcome: 1 is whole, 2 has no proper head, 3 names player 1 inside although
// it is kept for record 3, and the Champion's is whole.
TEST_F(PlayersView, SaysWhichChapterWasLeftInTheMiddle) {
  scratch.Write("korindel.dat",
                BytesOf({TomInLondon(), PlayerRecord::Fresh("Lucy", 1, 10, 'F'), FinishedAnn()}));
  scratch.Write("left-chapter-1.txt", LeftText(3, "1"));
  scratch.Write("left-chapter-champion.txt", LeftText(4, "champion"));
  scratch.Write("left-chapter-2.txt", "# a note of a parent's\n");
  scratch.Write("left-chapter-3.txt", LeftText(2, "1"));
  // There is no record 4, and the link leads to the player file: the view passes over it without a
  // word.
  fs::create_symlink(File(), scratch.path() / "left-chapter-4.txt");
  const auto before = Contents();
  const Command shown = Run();
  EXPECT_EQ(shown.code, kPlayersShown);
  EXPECT_THAT(shown.out,
              HasSubstr("\nChapter 3 of TOM (record 1), begun on 2027-01-02, was left in the "
                        "middle: at the next sign-in the game offers to carry on from there.\n"
                        "A chapter of Lucy (record 2) was left in the middle, but the game cannot "
                        "carry it on (line 1: not a chapter left in the middle): it starts that "
                        "chapter from its beginning.\n"
                        "A chapter of Ann (record 3) was left in the middle, but the game cannot "
                        "carry it on (it is the chapter of another player (1)): it starts that "
                        "chapter from its beginning.\n"
                        "Chapter 4 of the Champion, begun on 2027-01-02, was left in the middle: "
                        "at the next sign-in the game offers to carry on from there.\n"));
  EXPECT_THAT(shown.out, Not(HasSubstr("record 4")));
  const Command json = Run({"--json"});
  // A file whose head cannot be read still gets its entry: the player comes from the file name,
  // and the chapter and date are null.
  EXPECT_THAT(json.out,
              HasSubstr("\"left_in_the_middle\": [{\"player\": \"1\", \"chapter\": 3, "
                        "\"begun_on\": \"2027-01-02\", \"can_carry_on\": true, \"why_not\": null}, "
                        "{\"player\": \"2\", \"chapter\": null, \"begun_on\": null, "
                        "\"can_carry_on\": false, \"why_not\": \"line 1: not a chapter left in the "
                        "middle\"}, "));
  EXPECT_EQ(Contents(), before) << "the view only reads";
}

TEST_F(PlayersView, SaysNothingOfChaptersWhenNoneWasLeft) {
  scratch.Write("korindel.dat", BytesOf({TomInLondon()}));
  EXPECT_THAT(Run().out, Not(HasSubstr("left in the middle")));
  EXPECT_THAT(Run({"--json"}).out, HasSubstr("\"left_in_the_middle\": []"));
}

}  // namespace
}  // namespace korindel::driver
