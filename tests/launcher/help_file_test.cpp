#include "toolkit/help_file.h"

#include <gtest/gtest.h>

namespace korindel::launcher {
namespace {

// The help the launcher's F1 shows is shipped with the game and reads as
// the help viewer pages it.
TEST(LauncherHelp, TheShippedHelpFileIsFoundAndFitsThePage) {
  const auto file = platform::FindHelpFile(KORINDEL_SOURCE_DIR "/data", "KORINDEL");
  ASSERT_TRUE(file) << "data/HELP/KORINDEL.HLP is missing";
  const auto lines = platform::ReadHelpFile(*file);
  ASSERT_TRUE(lines);
  EXPECT_GT(lines->size(), platform::kHelpPageLines);  // more than one page to turn
  for (const std::string& line : *lines) {
    EXPECT_LE(line.size(), platform::kHelpLineMost) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << "lines end in CR LF";
  }
  EXPECT_NE(lines->front().find("KORINDEL"), std::string::npos);
}

}  // namespace
}  // namespace korindel::launcher
