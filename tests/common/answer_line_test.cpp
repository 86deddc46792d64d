// The chapters' short answer line: allowed keys in exact case, at most
// `most` of them, Backspace, Enter and ESC, and the underscore that blinks
// by keyboard polls.
#include "common/answer_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/screen_text.h"
#include "machine/text_output.h"
#include "tests/support/test_machine.h"

namespace korindel::common {
namespace {

using testing::Enter;
using testing::Escape;
using testing::Extended;
using testing::Key;

class AnswerLineTest : public ::testing::Test {
 protected:
  Answer Read(std::vector<platform::KeyPress> keys, int most, std::string_view allowed) {
    for (const auto& key : keys) machine.front_end.Press(key);
    text.Locate(5, 10);
    return ReadAnswer(machine.machine, text, most, allowed);
  }
  // What row 5 shows from column 10 on (1-based), as the player sees it.
  std::string AnswerOnScreen(int length) { return machine.Text(4, 9, length); }

  testing::TestMachine machine;
  platform::TextOutput text{machine.machine};
};

TEST_F(AnswerLineTest, TakesOnlyAllowedKeysUpToTheMost) {
  struct Case {
    const char* name;
    std::vector<platform::KeyPress> keys;
    int most;
    const char* allowed;
    const char* answer;
  };
  const std::vector<Case> cases = {
      {"a second key past the most is ignored", {Key('y'), Key('N'), Enter()}, 1, "YyNn", "y"},
      {"nothing allowed: only Enter ends it", {Key('a'), Key('1'), Key(' '), Enter()}, 0, "", ""},
      {"case is exact", {Key('a'), Key('B'), Key('b'), Enter()}, 3, "ab", "ab"},
      {"backspace takes the last back", {Key('y'), Key(8), Key('n'), Enter()}, 1, "YyNn", "n"},
      {"backspace on nothing is ignored", {Key(8), Key(8), Key('3'), Enter()}, 2, "123", "3"},
      {"function and cursor keys are ignored",
       {Extended(59), Key('2'), Extended(75), Key('1'), Enter()},
       2,
       "123",
       "21"},
      {"Enter alone gives an empty answer", {Enter()}, 1, "YyNn", ""},
  };
  for (const Case& test : cases) {
    const Answer answer = Read(test.keys, test.most, test.allowed);
    EXPECT_EQ(answer.text, test.answer) << test.name;
    EXPECT_FALSE(answer.escape) << test.name;
  }
}

TEST_F(AnswerLineTest, EscReturnsWhatWasTypedWithTheFlag) {
  const Answer answer = Read({Key('Y'), Escape()}, 1, "YyNn");
  EXPECT_TRUE(answer.escape);
  EXPECT_EQ(answer.text, "Y");
  // The flag is cleared at the start of the next call.
  EXPECT_FALSE(Read({Enter()}, 1, "YyNn").escape);
}

TEST_F(AnswerLineTest, TheScreenShowsTheAnswerWhereItStartedAndNoUnderscoreAfter) {
  Read({Key('y'), Key(8), Key('n'), Enter()}, 1, "YyNn");
  EXPECT_EQ(AnswerOnScreen(3), "n  ");
  EXPECT_EQ(machine.machine.video().cursor().column, 10);
}

// A keyboard that stays empty for a number of polls, noting each time
// whether the underscore shows, then gives Enter.
class PollCountingFrontEnd final : public platform::FrontEnd {
 public:
  const platform::Clock& clock() const override { return clock_; }
  void Idle(platform::Machine&) override {}
  void KeyQueueEmpty(platform::Machine& machine) override {
    blink += platform::ScreenRow(machine.video(), 4)[9] == '_' ? '_' : '.';
    if (static_cast<int>(blink.size()) == empty_polls) machine.keys().Push(Enter());
  }
  int empty_polls = 70;
  std::string blink;

 private:
  platform::VirtualClock clock_;
};

TEST(AnswerLineBlink, TheUnderscoreHidesAtTheThirtyFirstPollOfEverySixtyOne) {
  PollCountingFrontEnd front_end;
  platform::Machine machine(front_end);
  platform::TextOutput text(machine);
  text.Locate(5, 10);
  ReadAnswer(machine, text, 1, "YyNn");
  ASSERT_EQ(front_end.blink.size(), 70u);
  EXPECT_EQ(front_end.blink.substr(0, 30), std::string(30, '_'));
  EXPECT_EQ(front_end.blink.substr(30, 31), std::string(31, '.'));
  EXPECT_EQ(front_end.blink.substr(61), std::string(9, '_'));
  // The key takes the underscore away.
  EXPECT_EQ(platform::ScreenRow(machine.video(), 4)[9], ' ');
}

// A front end that sleeps as long as it is asked in every pause, noting
// how many polls each pause was asked for and what the cursor's cell shows
// during it; the fifth empty poll gets Enter.
class SleepingFrontEnd final : public platform::FrontEnd {
 public:
  const platform::Clock& clock() const override { return clock_; }
  void Idle(platform::Machine&) override { ++idles; }
  int PollPause(platform::Machine& machine, int most_polls) override {
    const char shown = platform::ScreenRow(machine.video(), 4)[9] == '_' ? '_' : '.';
    pauses += std::to_string(most_polls) + shown + ' ';
    return most_polls;
  }
  void KeyQueueEmpty(platform::Machine& machine) override {
    if (++empty_polls == 5) machine.keys().Push(Enter());
  }
  std::string pauses;
  int empty_polls = 0;
  int idles = 0;

 private:
  platform::VirtualClock clock_;
};

// A pause that stands for many polls counts them all: the underscore turns
// at the same polls, and a window wakes only when it turns.
TEST(AnswerLineBlink, APauseOfManyPollsWakesOnlyWhenTheUnderscoreTurns) {
  SleepingFrontEnd front_end;
  platform::Machine machine(front_end);
  platform::TextOutput text(machine);
  text.Locate(5, 10);
  ReadAnswer(machine, text, 1, "YyNn");
  EXPECT_EQ(front_end.pauses, "30_ 31. 30_ 31. ");
  EXPECT_EQ(front_end.idles, 0);
}

}  // namespace
}  // namespace korindel::common
