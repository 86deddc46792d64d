// Looking at the screen is the tester's, not the child's: a script that
// writes the screen, a shot or the pixels on the way plays exactly as the
// same script without them, to the last key, the last tick and the last
// byte of the hand-off block.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/chapter_scripts.h"
#include "tests/game/journey.h"

namespace korindel::game {
namespace {

// The script with a look after every few lines, in turn the screen's text
// and a shot, and the pixels once the cottage is drawn; the final "end"
// stays last.
std::string WithLooks(const std::string& script) {
  std::istringstream lines(script);
  std::string looked, line;
  int count = 0;
  while (std::getline(lines, line)) {
    looked += line + "\n";
    if (line == "end") continue;
    if (line == "wait \"E=Examine  O=Open  T=Take\"") looked += "pixels cottage.txt\n";
    if (++count % 5 == 0) {
      looked += (count % 10 == 0) ? "shot look.png\n" : "screen look.txt\n";
    }
  }
  return looked;
}

// Ends the run with the screen written to last.txt.
std::string EndingOnTheScreen(std::string script) {
  const std::string end = "end\n";
  EXPECT_TRUE(script.ends_with(end));
  return script.substr(0, script.size() - end.size()) + "screen last.txt\n" + end;
}

struct Ending {
  testing::ScenarioResult signed_up, chapter_one;
  std::string last_screen;
  std::vector<std::uint8_t> player_file;
};

Ending PlayTom(bool looking) {
  const auto script = [&](const std::string& plain) {
    return EndingOnTheScreen(looking ? WithLooks(plain) : plain);
  };
  Journey journey;
  Ending ending;
  ending.signed_up = journey.Play(script(SignUp("Tom", 9, "b") + UntilTheNextProgram('1')),
                                  SwitchedOnBlock(), 9 * 3600.0);
  ending.chapter_one = journey.Play(script(ChapterOneScript(Closing::kCarryOn)),
                                    ending.signed_up.report.handoff, ChapterClock(1));
  std::ifstream in(journey.path() / "last.txt");
  ending.last_screen.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  ending.player_file = journey.FileBytes();
  EXPECT_EQ(std::filesystem::exists(journey.path() / "cottage.txt"), looking);
  return ending;
}

TEST(LookingTakesNoTime, AScriptPlaysTheSameWithAndWithoutLooksAtTheScreen) {
  const Ending plain = PlayTom(false);
  const Ending looked = PlayTom(true);
  ASSERT_EQ(plain.chapter_one.byte(16), '2') << plain.chapter_one.err;
  EXPECT_NE(plain.last_screen.find("C H A P T E R   T W O"), std::string::npos);
  for (const auto run : {&Ending::signed_up, &Ending::chapter_one}) {
    const testing::ScenarioResult& a = plain.*run;
    const testing::ScenarioResult& b = looked.*run;
    EXPECT_EQ(a.report.virtual_s, b.report.virtual_s);
    EXPECT_EQ(a.report.handoff, b.report.handoff);
    EXPECT_EQ(a.report.programs_started, b.report.programs_started);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
  }
  EXPECT_EQ(plain.last_screen, looked.last_screen);
  EXPECT_EQ(plain.player_file, looked.player_file);
}

}  // namespace
}  // namespace korindel::game
