/*
 * Checks that the lines ScriptLineForKey writes can be played again: each goes back through
 * ParseScript, and KeysOfLine gathers the presses for comparison with the original key. A key
 * without a script form must become a comment line, and a recorder that cannot open its file must
 * say so through problem().
 */
#include "driver/sitting_recorder.h"

#include <gtest/gtest.h>

#include "driver/script.h"
#include "tests/support/simulated_host.h"

namespace korindel::driver {
namespace {

using platform::KeyPress;

// The keys a script read back from the recorder's line would type.
std::vector<KeyPress> KeysOfLine(const std::string& line) {
  const ParsedScript script = ParseScript(line + "\n");
  EXPECT_TRUE(script.ok()) << line << ": " << (script.errors.empty() ? "" : script.errors[0]);
  std::vector<KeyPress> keys;
  for (const ScriptStep& step : script.steps) {
    // Steps of other kinds are passed over, so an empty result means that the line types nothing.
    if (const auto* press = std::get_if<PressStep>(&step.step)) {
      keys.insert(keys.end(), press->keys.begin(), press->keys.end());
    }
  }
  return keys;
}

TEST(SittingRecorder, EveryKeyAScriptCanGiveReadsBackAsTheSameKey) {
  // Both cases of A share scan code 30 and differ only in the character, whereas arrows, function
  // keys and Del have character 0 and differ only in the scan code.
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

TEST(SittingRecorder, AFileThatCannotBeWrittenIsSaid) {
  testing::SimulatedHost host;
  const platform::HostLoop loop(host);
  const SittingRecorder recorder("/nonexistent-folder/sitting.txt", loop);
  // Only the path is looked for, so the rest of the message may change freely.
  EXPECT_NE(recorder.problem().find("/nonexistent-folder/sitting.txt"), std::string::npos);
}

}  // namespace
}  // namespace korindel::driver
