// A parent looks at the players after a boy has played the whole game: the
// view shows what each chapter and the end of the game left in his record,
// and changes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/players_view.h"
#include "tests/game/stages.h"

namespace korindel::game {
namespace {

using ::testing::HasSubstr;

struct Shown {
  int code = -1;
  std::string out;
};

Shown ShowPlayers(const Journey& journey, std::vector<std::string_view> extra = {}) {
  const std::string dir = journey.path().string();
  std::vector<std::string_view> args = {"--players", "--dir", dir};
  args.insert(args.end(), extra.begin(), extra.end());
  Shown shown;
  const driver::RunOutput output{[&](std::string_view text) { shown.out += text; },
                                 [&](std::string_view text) { ADD_FAILURE() << text; }};
  shown.code = driver::RunPlayersCommand(
      args, [](const char*) -> const char* { return nullptr; }, output);
  return shown;
}

TEST_F(WholeGame, AParentSeesHowFarEachChildHasGot) {
  Stage tom = SignUpTom();
  for (int chapter = 1; chapter <= 4; ++chapter) tom = PlayChapter(chapter, tom, Closing::kCarryOn);
  // After the boat, the end of the game keeps his final score.
  journey.Play(Wait(FirstWordsOf('5')) + Wait("Press <RETURN> to continue >") + "key Enter\n" +
                   UntilTheNextProgram('0'),
               tom.block, 0);
  // Lucy, twelve, signs up after him (level 1 too) and stops after the cottage.
  const Stage lucy = PlayChapter(1, SignUp("Lucy", 12, "g", 2), Closing::kStop);
  const auto before = journey.FileBytes();

  // Tom's chapter two score is what his moves earned; London cost him
  // £1170 and the island £1380 of his £12000.
  const std::string two = std::to_string(tom.record.chapter_two_score());
  const std::string capital = std::to_string(12000 - kChapterThreeCost - kChapterFourCost);
  ASSERT_EQ(capital, "9450");
  // The final score is the mean of the four chapters' results.
  const int sum = 100 + tom.record.chapter_two_score() + kChapterThreeScore + kChapterFourScore;
  const std::string hundredths = std::to_string(25 * sum % 100);
  const std::string final_score =
      std::to_string(25 * sum / 100) + "." + (hundredths.size() == 1 ? "0" : "") + hundredths;
  const Shown table = ShowPlayers(journey);
  EXPECT_EQ(table.code, driver::kPlayersShown);
  EXPECT_THAT(table.out, HasSubstr("2 players in "));
  EXPECT_THAT(table.out, ::testing::ContainsRegex(" 1  Tom     9  boy +1  finished +done +" + two +
                                                  " +91 +95 +£9450 +" + final_score + "%\n"));
  EXPECT_THAT(table.out,
              ::testing::ContainsRegex(" 2  Lucy   12  girl +1  1 of 4 +done +- +- +- +£12000\n"));

  const Shown json = ShowPlayers(journey, {"--json"});
  EXPECT_THAT(json.out, HasSubstr("{\"record\": 1, \"name\": \"Tom\", \"age\": 9, \"boy_or_girl\": "
                                  "\"boy\", \"level\": 1, \"chapters_done\": 4, \"finished\": "
                                  "true, \"chapter_one_done\": true, \"chapter_two_score\": " +
                                  two +
                                  ", \"chapter_three_score\": 91, \"chapter_four_score\": 95, "
                                  "\"capital\": 9450, \"final_score_percent\": " +
                                  final_score + "}"));
  EXPECT_EQ(journey.FileBytes(), before);
  EXPECT_EQ(lucy.record.chapters_done(), 1);
}

}  // namespace
}  // namespace korindel::game
