/*
 * Checks finding, splitting and showing help texts, from the bare file functions up to the viewer
 * driven by scripted keys. The viewer tests queue their keys first and then call Help. When the
 * viewer finds the key queue empty, the fixture copies the whole screen to seen, and only then
 * does the next scripted key go in. So seen[0] is the screen before the first key, and seen[n]
 * shows what the first n keys led to. Once Help has returned, the tests compare those copies and
 * the live screen with what they expect.
 */
#include "toolkit/help_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temporary_directory.h"
#include "tests/support/test_machine.h"
#include "toolkit/help_file.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::platform {
namespace {

namespace fs = std::filesystem;
using testing::Enter;
using testing::Escape;
using testing::Extended;
using testing::Key;
using testing::TemporaryDirectory;
using testing::TestMachine;

// The fixture's help directory is spelt "Help" and its file "Korindel.hlp",
// as a case-sensitive disk might hold them.
const fs::path kFixture = fs::path(KORINDEL_SOURCE_DIR) / "tests/fixtures/help";

// Topics come back in capitals and without the file's ending, however the disk spells them. A
// missing topic or directory gives an empty result, not an exception.
TEST(HelpFile, FoundCaseBlindAndListedAsTopics) {
  const auto file = FindHelpFile(kFixture, "KORINDEL");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->filename(), "Korindel.hlp");
  EXPECT_EQ(ListHelpTopics(kFixture), (std::vector<std::string>{"KORINDEL", "MAP"}));
  EXPECT_FALSE(FindHelpFile(kFixture, "NOSUCH").has_value());
  EXPECT_FALSE(FindHelpFile("/no/such/directory", "KORINDEL").has_value());
  EXPECT_TRUE(ListHelpTopics("/no/such/directory").empty());
}

struct SplitCase {
  const char* name;
  std::string_view text;
  std::vector<std::string> lines;
};

class HelpFileSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(HelpFileSplit, LinesEndAtCrLfAndTheTextAtCharacter26) {
  EXPECT_EQ(SplitHelpText(GetParam().text), GetParam().lines);
}

// Each case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. In EndOfText the b stands in a literal of its own, since straight after
// \x1a it would be read as one more hex digit. The long line has 61 characters and keeps 58, the
// width of the viewer's text.
INSTANTIATE_TEST_SUITE_P(
    Texts, HelpFileSplit,
    ::testing::Values(SplitCase{"CrLf", "one\r\ntwo\r\n", {"one", "two"}},
                      SplitCase{"LastLineUnended", "one\r\ntwo", {"one", "two"}},
                      SplitCase{"EmptyLinesKept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                      SplitCase{"EndOfText",
                                "a\r\n\x1a"
                                "b\r\n",
                                {"a"}},
                      SplitCase{"Empty", "", {}},
                      SplitCase{"LongLineCut",
                                "0123456789012345678901234567890123456789012345678901234567XYZ",
                                {"0123456789012345678901234567890123456789012345678901234567"}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

class HelpViewer : public ::testing::Test {
 protected:
  // Row 0 is filled with 'a' and row 24 with 'y', so a row that the viewer must leave alone is
  // known by its letter.
  void SetUp() override {
    for (int row = 0; row < VideoMemory::kRows; ++row) {
      for (int column = 0; column < 80; ++column) {
        test.video().PutCell(row, column, static_cast<std::uint8_t>('a' + row), 0x30);
      }
    }
    test.front_end.OnKeyWait([this](const Machine& machine) {
      std::vector<std::string> screen;
      for (int row = 0; row < VideoMemory::kRows; ++row) {
        screen.push_back(ScreenRow(machine.video(), row));
      }
      seen.push_back(screen);
    });
  }
  // The help text's row of a page as it was seen, without the frame.
  std::string TextRow(std::size_t screen, int line) const {
    return seen[screen][static_cast<std::size_t>(2 + line)].substr(11, 58);
  }
  static std::string Padded(std::string text) {
    // Fills up with spaces to the text's width; a longer string would be cut to 58.
    text.resize(58, ' ');
    return text;
  }

  TestMachine test;
  std::vector<std::vector<std::string>> seen;
};

TEST_F(HelpViewer, PagesEighteenLinesWithPgDnAndPgUpAndPutsTheScreenBack) {
  const VideoMemory::Bytes before = test.video().bytes();
  ScreenToolkit toolkit{test.machine, kFixture};
  // Six keys give six looks. Escape must end Help, for one more key wait would throw ScriptRanOut.
  test.front_end.Press({Extended(scan::kPageUp), Extended(scan::kPageDown),
                        Extended(scan::kPageDown), Key('x'), Extended(scan::kPageUp), Escape()});
  toolkit.Help(1, "KORINDEL");
  // A wrong count ends the test here, before the indexes below can run past the end of seen.
  ASSERT_EQ(seen.size(), 6u);
  // PgUp on the first page stays there.
  EXPECT_EQ(TextRow(0, 0), Padded("KORINDEL - HOW TO PLAY"));
  EXPECT_EQ(TextRow(1, 0), TextRow(0, 0));
  EXPECT_EQ(TextRow(0, 17), Padded("Help line 18"));
  EXPECT_NE(seen[0][21].find("Page 1 of 2"), std::string::npos);
  // PgDn: the second page, with the long line cut and the text ended at 26.
  EXPECT_EQ(TextRow(2, 0), Padded("Help line 19"));
  EXPECT_EQ(TextRow(2, 2), "This line is longer than the window can hold, so the viewe");
  EXPECT_EQ(TextRow(2, 6), Padded("Help line 25"));
  // The first page's 18 lines and the 7 here make 25, so the rest of this page is blank.
  EXPECT_EQ(TextRow(2, 7), Padded(""));
  EXPECT_NE(seen[2][21].find("Page 2 of 2"), std::string::npos);
  // PgDn on the last page and other keys change nothing; PgUp goes back.
  EXPECT_EQ(seen[3], seen[2]);
  EXPECT_EQ(seen[4], seen[2]);
  EXPECT_EQ(seen[5], seen[0]);
  // The window: 23 rows by 61 columns in a double frame, the bottom row left alone.
  EXPECT_EQ(static_cast<std::uint8_t>(seen[0][0][9]), 201);
  EXPECT_EQ(static_cast<std::uint8_t>(seen[0][22][69]), 188);
  EXPECT_EQ(seen[0][24], std::string(80, 'y'));
  EXPECT_EQ(test.video().bytes(), before);
}

TEST_F(HelpViewer, ListsTopicsAndPagesTheChosenOne) {
  ScreenToolkit toolkit{test.machine, kFixture};
  // Down and Enter open the second topic, so seen[2] is its page. The first Escape does not end
  // Help, as a fourth look follows it; the second one does.
  test.front_end.Press({Extended(scan::kDown), Enter(), Escape(), Escape()});
  toolkit.Help(0, "");
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0][2].substr(12, 8), "KORINDEL");
  EXPECT_EQ(seen[0][3].substr(12, 3), "MAP");
  EXPECT_EQ(test.video().attribute(2, 12), 0x30);  // screen back afterwards
  EXPECT_EQ(TextRow(2, 0), Padded("The map of the West Indies"));
}

struct MessageCase {
  const char* name;
  bool make_help_directory;
  const char* file_name;  // made as a directory: there, but unreadable
  int mode;
  std::string_view message;
};

// HelpViewer is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class HelpViewerMessage : public HelpViewer, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(HelpViewerMessage, ShownOnTheStatusLineInsteadOfFailing) {
  const MessageCase& given = GetParam();
  TemporaryDirectory data;
  if (given.make_help_directory) fs::create_directories(data.path() / "help");
  if (given.file_name[0] != '\0') fs::create_directories(data.path() / "help" / given.file_name);
  // Keeps the directory from being empty in the cases that have one, so that only the asked-for
  // topic is at fault. An ofstream makes no folders, so without a help directory nothing is
  // written.
  std::ofstream(data.path() / "help" / "OTHER.HLP") << (given.make_help_directory ? "x" : "");
  if (!given.make_help_directory) fs::remove_all(data.path() / "help");

  const VideoMemory::Bytes before = test.video().bytes();
  ScreenToolkit toolkit{test.machine, data.path()};
  test.front_end.Press(Key(' '));
  toolkit.Help(given.mode, "KORINDEL");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0][24].substr(4, given.message.size()), given.message);
  EXPECT_EQ(test.video().bytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, HelpViewerMessage,
    ::testing::Values(MessageCase{"NoHelpDirectory", false, "", 1, kNoHelpFiles},
                      MessageCase{"NoHelpDirectoryToList", false, "", 0, kNoHelpFiles},
                      MessageCase{"TopicMissing", true, "", 1, kCannotReadHelp},
                      MessageCase{"TopicUnreadable", true, "KORINDEL.HLP", 1, kCannotReadHelp}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace korindel::platform
