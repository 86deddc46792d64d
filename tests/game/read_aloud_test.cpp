/*
 * Plays a new player's sign-up and then chapter one in one data folder, and gathers what was
 * spoken, shown and stored. The first run's hand-off block starts the second, so the two must run
 * in that order. One test follows the spoken lines through the sitting; the other plays the
 * sitting once silently and once aloud and expects the same outcome. Each sitting makes its own
 * folder, so neither starts with the other's records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/game/chapter_scripts.h"
#include "tests/game/journey.h"
#include "tests/support/in_order.h"

namespace korindel::game {
namespace {

using ::korindel::testing::InOrder;

struct Sitting {
  // Ends up as chapter one's result, because each run overwrites the one before; the spoken lines
  // instead add up over both runs.
  testing::ScenarioResult result;
  std::vector<std::string> said;
  std::vector<std::uint8_t> player_file;
  std::vector<std::string> screens;
};

// A new boy signs up, then plays chapter one to its end, on a data folder
// of his own, with the screens read aloud or not, by ear (letting the voice
// finish before each key after a screen) or not; two screens are kept.
Sitting SignUpAndPlayChapterOne(bool read_aloud, bool by_ear) {
  const auto heard = [by_ear](const std::string& script) {
    return by_ear ? ByEar(script) : script;
  };
  Journey journey;
  Sitting sitting;
  const auto play = [&](const std::string& script, const Block& block, double clock_s) {
    driver::RunSettings settings;
    settings.data_directory = journey.path();
    settings.output_directory = journey.path();
    settings.start_clock_s = clock_s;
    settings.start_dispatch_code = ByteOf(block, 16);
    settings.start_handoff = block;
    if (read_aloud) {
      settings.speech = [&](std::string_view line) {
        // The last character of each line is dropped, so a line of two characters becomes the
        // single "T" the test looks for. On an empty line size() - 1 wraps round to the largest
        // count, which substr cuts back to nothing.
        sitting.said.emplace_back(line.substr(0, line.size() - 1));
      };
    }
    sitting.result = testing::PlayScenario(script, settings);
    // A fatal ASSERT returns void and cannot stand in a lambda that returns a block, so the tests
    // assert the status again before they compare.
    EXPECT_EQ(sitting.result.report.status, driver::RunStatus::kCompleted) << sitting.result.err;
    return sitting.result.report.handoff;
  };
  const Block signed_up =
      play(heard(SignUp("Tom", 9, "b")) + "screen signed-in.txt\n" + UntilTheNextProgram('1'),
           SwitchedOnBlock(), 9 * 3600.0);
  play(heard(ChapterOneScript(Closing::kCarryOn)) + "screen chapter-two.txt\n", signed_up,
       ChapterClock(1));
  sitting.player_file = journey.FileBytes();
  for (const char* name : {"signed-in.txt", "chapter-two.txt"}) {
    std::ifstream in(journey.path() / name);
    sitting.screens.emplace_back(std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>());
  }
  return sitting;
}

TEST(ReadAloud, TheSignInAndChapterOnesOpeningAreSaidAsTheyCome) {
  const Sitting sitting = SignUpAndPlayChapterOne(true, true);
  ASSERT_EQ(sitting.result.report.status, driver::RunStatus::kCompleted) << sitting.result.err;
  EXPECT_TRUE(InOrder(
      sitting.said, {"Please type in your Name", "Press F1 for Help, Escape to Abort", "T", "o",
                     "m", "How old are you?", "9", "Are you a Boy or a Girl?", "b", "CHAPTER, ONE",
                     "You are walking peacefully through the Oxfordshire countryside on the way "
                     "to visit your Uncle Pettigrew, when you smell burning.",
                     "Look, his cottage has caught fire!", "E, Examine, O, Open, T, Take",
                     "At last, out of the Inferno!"}))
      << ::testing::PrintToString(sitting.said);
  // The diary's pages come after the cottage, each page once.
  EXPECT_EQ(std::count(sitting.said.begin(), sitting.said.end(), "SOMEONE IS WATCHING THE HOUSE"),
            1);
}

TEST(ReadAloud, ChangesNothingThePlayerSeesOrTheGameKeeps) {
  const Sitting quiet = SignUpAndPlayChapterOne(false, false);
  // By ear is off in both sittings, so they play the same script text and speech is the only
  // setting that differs.
  const Sitting aloud = SignUpAndPlayChapterOne(true, false);
  ASSERT_EQ(quiet.result.report.status, driver::RunStatus::kCompleted) << quiet.result.err;
  EXPECT_TRUE(quiet.said.empty());
  // Had this sitting stayed silent too, the equal results below would prove nothing about reading
  // aloud.
  EXPECT_FALSE(aloud.said.empty());
  EXPECT_EQ(aloud.screens, quiet.screens);
  EXPECT_EQ(aloud.result.out, quiet.result.out) << "the hand-off block";
  EXPECT_EQ(aloud.result.report.virtual_s, quiet.result.report.virtual_s) << "the clock";
  EXPECT_EQ(aloud.player_file, quiet.player_file);
}

}  // namespace
}  // namespace korindel::game
