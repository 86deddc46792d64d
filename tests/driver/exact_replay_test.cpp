// A sitting recorded on a window-like host that wakes late, as a loaded
// machine does, played again headless pass by pass.
#include "driver/exact_replay.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "driver/run_programs.h"
#include "driver/script.h"
#include "driver/sitting_recorder.h"
#include "frontends/headless/headless_front_end.h"
#include "machine/screen_text.h"
#include "machine/text_output.h"
#include "machine/typed_keys.h"
#include "speech/narrator.h"
#include "speech/speech_engine.h"
#include "state/handoff_block.h"
#include "tests/support/simulated_host.h"
#include "tests/support/temporary_directory.h"

namespace korindel::driver {
namespace {

constexpr platform::KeyPress kEscape{1, 27};

// A program whose screen tells everything its passes gave it: the clock's
// precise readings, the polls a pause stood for, the keys and when they
// came, and chance seeded from the clock to the millisecond.
class Watcher final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    platform::Machine& machine = context.machine;
    platform::TextOutput text(machine);
    machine.random().Seed(static_cast<std::uint64_t>(machine.precise_time() * 1000.0));
    long polls = 0;
    int keys = 0;
    std::uint64_t readings = 0;  // every bit of every reading the passes held
    for (;;) {
      polls += machine.PollPause(5);
      readings = readings * 31 + std::bit_cast<std::uint64_t>(machine.precise_time());
      text.Locate(25, 1);
      text.Print(std::to_string(readings));
      // A few looks at the keyboard without a pass, as a busy loop makes.
      std::optional<platform::KeyPress> key;
      for (int look = 0; look < 3 && !key; ++look) {
        key = machine.PollKey();
        if (!key) polls += 100;
      }
      text.Locate(1, 1);
      text.Print(std::to_string(polls) + " " + std::to_string(machine.precise_time()));
      if (!key) continue;
      if (*key == kEscape) break;
      text.Locate(2 + keys++ % 20, 1);
      text.Print(std::string(1, static_cast<char>(key->character)) + " " + std::to_string(polls) +
                 " " + std::to_string(machine.precise_time()) + " " +
                 std::to_string(machine.random().Next()));
    }
    context.handoff.Write(state::handoff_byte::kDispatch, common::kDispatchStop);
  }
};

// A program that waits for the voice reading its lines aloud, as London's
// menu does, and shows what it was told at every pass.
class VoiceWatcher final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    platform::Machine& machine = context.machine;
    platform::TextOutput text(machine);
    std::uint64_t heard = 0;  // speaking or not, at every pass
    for (int line = 1;; ++line) {
      text.Locate(1 + line % 20, 1);
      text.Print("Line " + std::to_string(line) + " of the story, said to its end.");
      std::optional<platform::KeyPress> key;
      int passes = 0;
      do {
        key = machine.PollKey();
        machine.Idle();
        ++passes;
        heard = heard * 3 + (machine.narrating() ? 1 : 2);
      } while (!key && machine.narrating());
      if (key == kEscape) break;
      text.Locate(23, 1);
      text.Print(std::to_string(heard) + " " + std::to_string(passes) + "   ");
    }
    context.handoff.Write(state::handoff_byte::kDispatch, common::kDispatchStop);
  }
};

class ExactReplay : public ::testing::Test {
 protected:
  ExactReplay() {
    registry.Add('1', [] { return std::make_unique<Watcher>(); });
    registry.Add('2', [] { return std::make_unique<VoiceWatcher>(); });
  }

  // Plays the watcher on the simulated window: keys at moments of its time,
  // one typed as the program asks for keys, and each sleep woken late.
  // Read aloud, the voice watcher plays, its lines said for as long as the
  // window's voice takes.
  void Record(bool close, bool read_aloud = false) {
    testing::SimulatedHost host(10 * 3600.0 + 0.123456789);
    host.late_ms = 7.3;
    platform::HostLoop loop(host);
    platform::WrittenSpeech voice([](std::string_view) {},
                                  [&host] { return host.Now_ms() / 1000.0; });
    platform::Narrator narrator(voice, read_aloud);
    loop.set_narrator(&narrator);
    platform::Machine machine(loop);
    SittingRecorder recorder([this](const std::string& line) { recording += line; }, loop);
    recorder.Attach(machine, loop);
    const auto typed = [](char c) {
      return [c](platform::HostLoop& l, platform::Machine& m) {
        l.Type(m, platform::KeyForCharacter(static_cast<std::uint8_t>(c)));
      };
    };
    host.At(400.0, typed('a'));
    host.At(1333.3, typed('b'));
    host.At(1333.4, typed('c'));
    bool asked = false;
    host.keys_wanted = [&](platform::Machine& m) {
      if (!asked && host.Now_ms() > 2000.0) asked = m.keys().Push(platform::KeyForCharacter('d'));
    };
    host.At(9000.0, [&](platform::HostLoop& l, platform::Machine& m) {
      if (close) {
        host.closed = true;
      } else {
        l.Type(m, kEscape);
      }
    });
    state::HandoffBlock block;
    block.Write(state::handoff_byte::kDispatch, read_aloud ? '2' : '1');
    common::ProgramContext context{machine, block, dir.path(), nullptr};
    const ChainOutcome chain = RunPrograms(registry, context);
    if (chain.end != ChainEnd::kStopped) recorder.Finish(machine);
    window_screen = platform::ScreenAsUtf8(machine.video());
  }

  // Plays the watcher headless: the virtual clock's ticks lie between
  // microseconds, the recording begins some ticks into the run, and once
  // the clock jumps by a third of a second, as a script's sleep moves it.
  void RecordHeadless() {
    struct Typist final : platform::HeadlessDirector {
      platform::HeadlessFrontEnd* front_end = nullptr;
      int ticks = 0;
      void Tick(platform::Machine& machine) override {
        ++ticks;
        if (ticks == 30) front_end->virtual_clock().Advance(1.0 / 3.0);
        if (ticks == 20 || ticks == 41) machine.keys().Push(platform::KeyForCharacter('a'));
        if (ticks == 90) machine.keys().Push(kEscape);
      }
      void KeysWanted(platform::Machine& /*machine*/) override {}
    } typist;
    platform::HeadlessFrontEnd front_end(10 * 3600.0, &typist);
    typist.front_end = &front_end;
    front_end.virtual_clock().Advance(7 / platform::kTicksPerSecond);
    platform::Machine machine(front_end);
    SittingRecorder recorder([this](const std::string& line) { recording += line; }, front_end);
    recorder.Attach(machine, front_end);
    state::HandoffBlock block;
    block.Write(state::handoff_byte::kDispatch, '1');
    common::ProgramContext context{machine, block, dir.path(), nullptr};
    RunPrograms(registry, context);
    recorder.Finish(machine);
    window_screen = platform::ScreenAsUtf8(machine.video());
  }

  RunReport Replay(const std::string& script, char dispatch = '1') {
    const ParsedScript parsed = ParseScript(script);
    EXPECT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors.front());
    RunSettings settings;
    settings.data_directory = dir.path();
    settings.start_dispatch_code = dispatch;
    const RunOutput output{[](std::string_view) {}, [this](std::string_view text) { err += text; }};
    const RunReport report = RunScript(registry, parsed.steps, settings, output);
    return report;
  }

  testing::TemporaryDirectory dir;
  ProgramRegistry registry;
  std::string recording;
  std::string window_screen;
  std::string err;
};

TEST_F(ExactReplay, ASittingOnALateWakingWindowPlaysAgainToTheSameScreen) {
  Record(false);
  ASSERT_NE(recording.find("\npolls "), std::string::npos) << recording;
  ASSERT_NE(recording.find("\ncheck "), std::string::npos) << recording;
  ASSERT_NE(recording.find("\nfinish "), std::string::npos) << recording;
  // Read-aloud off: the voice never spoke, and no step says so.
  EXPECT_EQ(recording.find("\nvoice "), std::string::npos) << recording;
  const RunReport report = Replay(recording);
  EXPECT_EQ(report.status, RunStatus::kCompleted) << err << recording;
  EXPECT_EQ(report.handoff[state::handoff_byte::kDispatch - 1], common::kDispatchStop);
}

TEST_F(ExactReplay, AHeadlessSittingPlaysAgainToTheSameScreen) {
  RecordHeadless();
  // Its ticks, and the jump and the start as the numbers they were.
  ASSERT_NE(recording.find(" t t "), std::string::npos) << recording;
  ASSERT_NE(recording.find(" =0x"), std::string::npos) << recording;
  const RunReport report = Replay(recording);
  EXPECT_EQ(report.status, RunStatus::kCompleted) << err << window_screen;
}

// The replay has no voice: it is told at which passes the window's spoke.
TEST_F(ExactReplay, ASittingReadAloudPlaysAgainWithTheVoiceAsTheProgramHeardIt) {
  Record(false, true);
  ASSERT_NE(recording.find("\nvoice on\n"), std::string::npos) << recording;
  ASSERT_NE(recording.find("\nvoice off\n"), std::string::npos) << recording;
  const RunReport report = Replay(recording, '2');
  EXPECT_EQ(report.status, RunStatus::kCompleted) << err << recording;
  EXPECT_EQ(report.handoff[state::handoff_byte::kDispatch - 1], common::kDispatchStop);
}

TEST_F(ExactReplay, AClosedWindowClosesTheReplayAtTheSamePass) {
  Record(true);
  ASSERT_NE(recording.find("\nclose\n"), std::string::npos) << recording;
  EXPECT_EQ(recording.find("\nfinish "), std::string::npos) << recording;
  const RunReport report = Replay(recording);
  EXPECT_EQ(report.status, RunStatus::kCompleted) << err << recording;
  // Abandoned where it stood, as the window's close leaves the game.
  EXPECT_EQ(report.handoff[state::handoff_byte::kDispatch - 1], common::kDispatchStop);
}

// A recording changed under the replay: it stops at the first checksum
// the screen does not match and says at which pass and moment.
TEST_F(ExactReplay, AReplayThatLeavesTheRecordingSaysWhere) {
  Record(false);
  struct Change {
    std::string from, to;
    std::string said;
  };
  const Change changes[] = {
      {"type \"b\"", "type \"x\"", "the screen is not the one recorded there"},
      {"\nfinish ", "\nfinish 0", "the programs ended on another screen"},
  };
  for (const Change& change : changes) {
    std::string changed = recording;
    const auto at = changed.find(change.from);
    ASSERT_NE(at, std::string::npos) << change.from;
    changed.replace(at, change.from.size(), change.to);
    if (change.to.back() == '0') changed.erase(changed.find('\n', at + 1) - 1, 1);
    err.clear();
    const RunReport report = Replay(changed);
    EXPECT_EQ(report.status, RunStatus::kFailed) << changed;
    EXPECT_NE(err.find("the replay left the recording at pass "), std::string::npos) << err;
    EXPECT_NE(err.find(", 10:00:"), std::string::npos) << err;
    EXPECT_NE(err.find(change.said), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace korindel::driver
