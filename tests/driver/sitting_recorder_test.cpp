#include "driver/sitting_recorder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driver/script.h"
#include "tests/support/temporary_directory.h"

namespace korindel::driver {
namespace {

using platform::KeyPress;

// The keys a script read back from the recorder's line would type.
std::vector<KeyPress> KeysOfLine(const std::string& line) {
  const ParsedScript script = ParseScript(line + "\n");
  EXPECT_TRUE(script.ok()) << line << ": " << (script.errors.empty() ? "" : script.errors[0]);
  std::vector<KeyPress> keys;
  for (const ScriptStep& step : script.steps) {
    if (const auto* press = std::get_if<PressStep>(&step.step)) {
      keys.insert(keys.end(), press->keys.begin(), press->keys.end());
    }
  }
  return keys;
}

TEST(SittingRecorder, EveryKeyAScriptCanGiveReadsBackAsTheSameKey) {
  const KeyPress keys[] = {
      {30, 'a'}, {30, 'A'}, {40, '"'}, {43, '\\'}, {57, ' '}, {28, 13}, {1, 27},  {14, 8},
      {15, 9},   {72, 0},   {80, 0},   {59, 0},    {68, 0},   {83, 0},  {0, 156},  // the pound
                                                                                   // sign, typed as
                                                                                   // text
  };
  for (const KeyPress key : keys) {
    const std::string line = ScriptLineForKey(key);
    EXPECT_EQ(KeysOfLine(line), std::vector<KeyPress>{key}) << line;
  }
}

TEST(SittingRecorder, AKeyTheScriptCannotGiveIsNotedAndTypesNothing) {
  // Ctrl+A, and Alt+X (an extended key that is no function key).
  for (const KeyPress key : {KeyPress{30, 1}, KeyPress{45, 0}}) {
    const std::string line = ScriptLineForKey(key);
    EXPECT_EQ(line.front(), '#') << line;
    EXPECT_TRUE(KeysOfLine(line).empty()) << line;
  }
}

// The virtual seconds the script sleeps before each key.
std::vector<double> MomentsOfKeys(const std::string& script) {
  std::vector<double> moments;
  double slept = 0.0;
  for (const ScriptStep& step : ParseScript(script).steps) {
    if (const auto* sleep = std::get_if<SleepStep>(&step.step)) slept += sleep->duration_s;
    if (std::holds_alternative<PressStep>(step.step)) moments.push_back(slept);
  }
  return moments;
}

struct Sitting {
  double start_s;
  std::vector<double> key_moments_s;  // after the start
  const char* clock_line;
};

TEST(SittingRecorder, KeysComeAtTheirMomentsFromTheWholeSecondTheReplayStartsOn) {
  constexpr double kTick_s = 1.0 / 18.2;
  const Sitting sittings[] = {
      {10 * 3600 + 9.5, {0.25, 1.0, 1.01, 75.3}, "--clock 10:00:09 --date 2026-12-25"},
      // Past midnight the moments keep counting on.
      {86399.0, {0.5, 2.0}, "--clock 23:59:59 --date 2026-12-25"},
  };
  for (const Sitting& sitting : sittings) {
    testing::TemporaryDirectory dir;
    platform::VirtualClock clock(sitting.start_s, {25, 12, 2026});
    {
      SittingRecorder recorder(dir.path() / "sitting.txt", clock);
      ASSERT_EQ(recorder.problem(), "");
      double at_s = 0.0;
      for (const double moment : sitting.key_moments_s) {
        clock.Advance(moment - at_s);
        at_s = moment;
        recorder.Key({30, 'a'});
      }
      recorder.Finish(false);
    }
    const std::string script = dir.Read("sitting.txt");
    EXPECT_NE(script.find(sitting.clock_line), std::string::npos) << script;
    const std::vector<double> moments = MomentsOfKeys(script);
    ASSERT_EQ(moments.size(), sitting.key_moments_s.size()) << script;
    const double offset_s = sitting.start_s - std::floor(sitting.start_s);
    for (std::size_t i = 0; i < moments.size(); ++i) {
      // Within a tick of the moment, however many keys came before it.
      EXPECT_NEAR(moments[i], sitting.key_moments_s[i] + offset_s, kTick_s) << script;
    }
  }
}

// The seeds the programs drew come back in order, after the key that led
// to them; a closed window ends the script with "close", a game that ended
// by itself without it.
TEST(SittingRecorder, SeedsAndAClosedWindowReadBackAsSteps) {
  for (const bool closed : {true, false}) {
    testing::TemporaryDirectory dir;
    platform::VirtualClock clock(12 * 3600.0);
    {
      SittingRecorder recorder(dir.path() / "sitting.txt", clock);
      recorder.Seed(43200000);
      clock.Advance(1.0);
      recorder.Key({28, 13});
      recorder.Seed(18446744073709551615u);
      clock.Advance(2.0);
      recorder.Finish(closed);
    }
    const std::string script = dir.Read("sitting.txt");
    const ParsedScript parsed = ParseScript(script);
    ASSERT_TRUE(parsed.ok()) << script;
    std::vector<std::uint64_t> seeds;
    std::size_t seed_after_key = 0;
    for (std::size_t i = 0; i < parsed.steps.size(); ++i) {
      if (const auto* seed = std::get_if<SeedStep>(&parsed.steps[i].step)) {
        seeds.push_back(seed->seed);
        if (i > 0 && std::holds_alternative<PressStep>(parsed.steps[i - 1].step)) ++seed_after_key;
      }
    }
    EXPECT_EQ(seeds, (std::vector<std::uint64_t>{43200000, 18446744073709551615u})) << script;
    EXPECT_EQ(seed_after_key, 1u) << script;
    EXPECT_EQ(std::holds_alternative<CloseStep>(parsed.steps.back().step), closed) << script;
    EXPECT_TRUE(std::holds_alternative<SleepStep>(
        parsed.steps[parsed.steps.size() - (closed ? 2 : 1)].step))
        << script;
  }
}

TEST(SittingRecorder, AFileThatCannotBeWrittenIsSaid) {
  const platform::VirtualClock clock;
  const SittingRecorder recorder("/nonexistent-folder/sitting.txt", clock);
  EXPECT_NE(recorder.problem().find("/nonexistent-folder/sitting.txt"), std::string::npos);
}

}  // namespace
}  // namespace korindel::driver
