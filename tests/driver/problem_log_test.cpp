// The data folder's log of reasons stays short, one line a reason, and no
// reason can send a control byte to the terminal that shows it.
#include "driver/problem_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace korindel::driver {
namespace {

TEST(ProblemLog, KeepsTheLatestTwentyReasonsOneLineEach) {
  std::string log;
  for (int k = 1; k <= 25; ++k) log = ProblemLogWith(log, "1990-01-01 12:00", std::to_string(k));
  EXPECT_EQ(log.find("1990-01-01 12:00  5\n"), std::string::npos);
  EXPECT_EQ(log.find("1990-01-01 12:00  6\n"), 0u);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 20);
  EXPECT_TRUE(log.ends_with("\n1990-01-01 12:00  25\n"));
}

TEST(ProblemLog, ShowsControlBytesOfAReasonAsTheirCodes) {
  EXPECT_EQ(ProblemLogWith("", "when", "/tmp/a\nb\x1b[2J is odd"),
            "when  /tmp/a\\x0ab\\x1b[2J is odd\n");
}

}  // namespace
}  // namespace korindel::driver
