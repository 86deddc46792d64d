/*
 * Plays the closing screen through the script runner, with that screen as the one program in the
 * registry, and reads the handoff bytes the run reports. A separate test looks at the handoff
 * block as it stands just before play.
 */
#include "driver/closing_screen.h"

#include <gtest/gtest.h>

#include "driver/prepare_handoff.h"
#include "driver/script_runner.h"
#include "tests/driver/scratch_directory.h"

namespace korindel::driver {
namespace {

class ClosingScreenRun : public ::testing::Test {
 protected:
  ClosingScreenRun() {
    registry.Add(ClosingScreen::kDispatchCode, [] { return std::make_unique<ClosingScreen>(); });
  }
  RunReport Run(const std::string& script_text, int start_code) {
    const ParsedScript script = ParseScript(script_text);
    RunSettings settings;
    settings.data_directory = dir.path();
    settings.output_directory = dir.path();
    settings.start_dispatch_code = start_code;
    const RunOutput output{[this](std::string_view text) { out += text; },
                           [this](std::string_view text) { err += text; }};
    return RunScript(registry, script.steps, settings, output);
  }

  tiny::ScratchDirectory dir;
  ProgramRegistry registry;
  std::string out;
  std::string err;
};

TEST_F(ClosingScreenRun, SaysTheAdventureGoesOnAndAKeyStopsTheGame) {
  // Both waits must succeed before Enter is pressed; '5' has to be the screen's dispatch code, as
  // nothing else is registered.
  const RunReport report = Run(
      "wait \"The adventure continues beyond this disk.\"\nwait \"Press a key\"\nkey Enter\n", '5');
  EXPECT_EQ(report.status, RunStatus::kCompleted) << err;
  EXPECT_EQ(report.handoff[15], '9');
}

TEST(PrepareHandoffForPlay, StartsAsAPcSwitchedOnWithTheLauncherOnDriveC) {
  state::HandoffBlock block;
  block.Write(9, 1);  // a finished player's Champion flag from the last sitting
  block.Write(16, '4');
  block.Write(3, 224);
  PrepareHandoffForPlay(block);
  // Starts as all zeros. The writes above landed at indexes 8, 15 and 2, one below their
  // positions, so the 1 and the 224 must be gone and '4' must have become '0'.
  state::HandoffBlock::Bytes expected{};
  expected[9] = 'C';
  expected[15] = '0';
  EXPECT_EQ(block.bytes(), expected);
}

}  // namespace
}  // namespace korindel::driver
