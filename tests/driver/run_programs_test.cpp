/*
 * Checks the loop that plays a chain of programs, each of which names its successor in byte 16 of
 * the handoff block. RunPrograms makes the program registered under that code, runs it and reads
 * the byte again, until it finds '9' or a code nobody registered, or until a program throws
 * StopRunning. The step programs write their own code to a shared log and to the screen, so a test
 * can read the order of starts from both. The block and the machine outlive the single programs,
 * which lets one pass something on to the next.
 */
#include "driver/run_programs.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontends/headless/headless_front_end.h"
#include "machine/stop_running.h"
#include "tests/driver/tiny_programs.h"

namespace korindel::driver {
namespace {

// A program that notes that it ran and writes the next code into byte 16.
class StepProgram final : public common::Program {
 public:
  StepProgram(std::vector<int>& log, int own, int next) : log_(log), own_(own), next_(next) {}
  void Run(common::ProgramContext& context) override {
    log_.push_back(own_);
    PutText(context, own_);
    context.handoff.Write(state::handoff_byte::kDispatch, next_);
  }

 private:
  void PutText(common::ProgramContext& context, int code) {
    // The log already holds this program's entry, so its size is the column: the first program
    // writes at column 1, the third at column 3, and no mark covers another.
    context.machine.video().PutCell(0, static_cast<int>(log_.size()),
                                    static_cast<std::uint8_t>(code), 7);
  }
  std::vector<int>& log_;
  int own_;
  int next_;
};

class DriverRunPrograms : public ::testing::Test {
 protected:
  void Chain(int from, int to) {
    // The maker runs only later, inside RunPrograms, so the two codes are copied into it.
    registry.Add(from, [this, from, to] { return std::make_unique<StepProgram>(log, from, to); });
  }
  ChainOutcome Run(int start) {
    handoff.Write(state::handoff_byte::kDispatch, start);
    return RunPrograms(registry, context);
  }

  std::vector<int> log;
  ProgramRegistry registry;
  platform::HeadlessFrontEnd front_end;
  // Order matters from here down: members are built as declared, the machine from the front end
  // and the context from the machine and the block.
  platform::Machine machine{front_end};
  state::HandoffBlock handoff;
  common::ProgramContext context{machine, handoff, "."};
};

TEST_F(DriverRunPrograms, RunsEachProgramByteSixteenNamesUntilNine) {
  Chain('0', '1');
  Chain('1', '2');
  Chain('2', '9');
  const ChainOutcome outcome = Run('0');
  EXPECT_EQ(log, (std::vector<int>{'0', '1', '2'}));
  EXPECT_EQ(outcome.end, ChainEnd::kStopCode);
  // '9' starts nothing, so three programs ran though four codes were read.
  EXPECT_EQ(outcome.programs_started, 3);
  EXPECT_EQ(outcome.last_dispatch_code, '9');
  // One machine throughout: every program's mark is still on the screen.
  EXPECT_EQ(machine.video().character(0, 1), '0');
  EXPECT_EQ(machine.video().character(0, 3), '2');
}

TEST_F(DriverRunPrograms, EndsWhenByteSixteenNamesNoProgram) {
  Chain('4', '5');  // what follows chapter four is no program of ours
  const ChainOutcome outcome = Run('4');
  EXPECT_EQ(outcome.end, ChainEnd::kNoProgram);
  EXPECT_EQ(outcome.last_dispatch_code, '5');
  EXPECT_EQ(outcome.programs_started, 1);
}

TEST_F(DriverRunPrograms, RunsNothingWhenStartedOnNineOrAnUnknownCode) {
  Chain('0', '9');
  EXPECT_EQ(Run('9').programs_started, 0);
  EXPECT_EQ(Run('7').end, ChainEnd::kNoProgram);
  EXPECT_TRUE(log.empty());
}

TEST_F(DriverRunPrograms, StartsAProgramAgainThatLeftItsOwnCode) {
  int runs = 0;
  class Twice final : public common::Program {
   public:
    explicit Twice(int& runs) : runs_(runs) {}
    void Run(common::ProgramContext& context) override {
      // The first run leaves byte 16 at '1', which names this program again; the second writes
      // '9'. The count lives outside, since each start makes a new object.
      if (++runs_ == 2) context.handoff.Write(state::handoff_byte::kDispatch, '9');
    }

   private:
    int& runs_;
  };
  registry.Add('1', [&runs] { return std::make_unique<Twice>(runs); });
  EXPECT_EQ(Run('1').programs_started, 2);
  EXPECT_EQ(runs, 2);
}

TEST_F(DriverRunPrograms, CatchesTheFrontEndsStopAndKeepsTheBlockAsItWas) {
  class Stopped final : public common::Program {
   public:
    void Run(common::ProgramContext& context) override {
      // Written before the stop, so the check on byte 3 shows that the work of a stopped program
      // is kept.
      context.handoff.Write(3, 33);
      throw platform::StopRunning{};
    }
  };
  registry.Add('0', tiny::Make<Stopped>());
  const ChainOutcome outcome = Run('0');
  EXPECT_EQ(outcome.end, ChainEnd::kStopped);
  EXPECT_EQ(outcome.last_dispatch_code, '0');
  EXPECT_EQ(handoff.Read(3), 33);
}

TEST_F(DriverRunPrograms, TellsWhoWatchesOfEachStart) {
  Chain('0', '1');
  Chain('1', '9');
  std::vector<int> heard;
  handoff.Write(state::handoff_byte::kDispatch, '0');
  RunPrograms(registry, context, [&heard](int code) { heard.push_back(code); });
  EXPECT_EQ(heard, (std::vector<int>{'0', '1'}));
}

// A block that notes what it held at each save.
class NotingBlock final : public state::HandoffBlock {
 public:
  void Save() override { saved.push_back(Read(state::handoff_byte::kDispatch)); }
  std::vector<int> saved;
};

TEST(DriverHandOver, SavesTheBlockOnceAtEachHandOverAndWhenTheGameIsAbandoned) {
  std::vector<int> log;
  ProgramRegistry registry;
  registry.Add('0', [&log] { return std::make_unique<StepProgram>(log, '0', '1'); });
  registry.Add('1', [&log] { return std::make_unique<StepProgram>(log, '1', '9'); });
  platform::HeadlessFrontEnd front_end;
  platform::Machine machine{front_end};
  NotingBlock block;
  common::ProgramContext context{machine, block, "."};
  block.Write(state::handoff_byte::kDispatch, '0');
  RunPrograms(registry, context);
  // Two programs, two saves: each comes after a program has written the next code, and none before
  // the first start, or '0' would stand first.
  EXPECT_EQ(block.saved, (std::vector<int>{'1', '9'}));
  block.saved.clear();
  AbandonGame(block);
  EXPECT_EQ(block.saved, (std::vector<int>{'9'}));
}

TEST(DriverProgramRegistry, MakesAFreshProgramEachTimeAndNothingForAnUnknownCode) {
  ProgramRegistry registry;
  registry.Add('1', tiny::Make<tiny::RestlessProgram>());
  const auto first = registry.Make('1');
  // The first object is still alive here, so a second one must have another address.
  const auto second = registry.Make('1');
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(registry.Make('2'), nullptr);
  EXPECT_TRUE(registry.Has('1'));
  EXPECT_FALSE(registry.Has('0'));
}

}  // namespace
}  // namespace korindel::driver
