/*
 * Runs steps that throw a disk error under the error trap and checks what is on the screen and how
 * the program goes on. The error number picks the message and whether a retry is offered; the key
 * pressed then decides between going on and leaving through PlainExit. What the trap shows has to
 * be read while it waits, so the front end copies the screen at each wait for a key and the tests
 * look at those copies. The dispatch byte of the handoff block tells an abort from an exit that
 * leaves it alone.
 */
#include "common/error_trap.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "common/exits.h"
#include "common/program.h"
#include "machine/screen_text.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::common {
namespace {

// A front end that keeps the screen as it stands each time the program
// waits for a key, then gives the next key.
class WatchingFrontEnd final : public platform::FrontEnd {
 public:
  const platform::Clock& clock() const override { return clock_; }
  // Time moves here by one tick per idle call and nowhere else, so a wait on the clock ends
  // without real time passing.
  void Idle(platform::Machine&) override { clock_.Advance(1.0 / platform::kTicksPerSecond); }
  void KeyQueueEmpty(platform::Machine& machine) override {
    // The assertion leaves the function when no key is left, because front() and pop_front() need
    // an element.
    ASSERT_FALSE(keys.empty()) << "the trap waited for a key the test did not give";
    // Screen and mode are saved together, before the key is handed over, so entry n of both lists
    // belongs to the same wait, counted from 0.
    screens.push_back(machine.video().bytes());
    modes.push_back(machine.video().mode());
    machine.keys().Push(keys.front());
    keys.pop_front();
  }
  std::deque<platform::KeyPress> keys;
  std::vector<platform::VideoMemory::Bytes> screens;
  std::vector<platform::VideoMode> modes;

 private:
  platform::VirtualClock clock_;
};

class ErrorTrapTest : public ::testing::Test {
 protected:
  // A value other than kDispatchStop, so that an abort shows as a change.
  ErrorTrapTest() { handoff.Write(state::handoff_byte::kDispatch, '1'); }
  ErrorTrap Trap(ErrorTrapPolicy policy) { return ErrorTrap(machine, routines, handoff, policy); }
  // A row of the screen as it was when the trap waited for key n.
  std::string RowAtKey(std::size_t n, int row) {
    platform::VideoMemory shown;
    // The copied bytes do not say which mode they were shown in, so the mode saved with them is
    // set as well.
    shown.SetMode(front_end.modes[n]);
    shown.CopyFrom(front_end.screens[n]);
    return platform::ScreenRow(shown, row);
  }
  void Press(char character) {
    front_end.keys.push_back({0, static_cast<std::uint8_t>(character)});
  }

  WatchingFrontEnd front_end;
  // The order of these members matters: each is built from the ones declared above it.
  platform::Machine machine{front_end};
  platform::ScreenToolkit toolkit{machine, "."};
  state::HandoffBlock handoff;
  UtilityRoutines routines{machine, toolkit, handoff};
};

TEST(ErrorMessages, NameEveryErrorTheGameKnows) {
  struct Case {
    int number;
    const char* text;
    bool retry;
  };
  // 53 stands for the numbers without a text of their own: the message is made from the number. Of
  // these cases just 27 and 71 offer a retry.
  for (const Case& test :
       {Case{7, "Out of memory", false}, Case{14, "Out of memory", false},
        Case{27, "PRINTER NOT READY", true}, Case{61, "Out of disk space", false},
        Case{67, "Out of disk space", false}, Case{71, "DISK DRIVE NOT READY", true},
        Case{72, "Disk media error", false},
        Case{53, "A type 53 Error has just occurred", false}}) {
    const ErrorMessage message = MessageForError(test.number);
    EXPECT_EQ(message.text, test.text);
    EXPECT_EQ(message.retry, test.retry);
  }
}

TEST_F(ErrorTrapTest, AnErrorThatCannotBePutRightShowsOnRow25AndAborts) {
  ErrorTrap trap = Trap({});
  Press('x');
  EXPECT_THROW(trap.Guard([] { throw state::DiskError(53, "gone"); }), PlainExit);
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), kDispatchStop);
  // 55 characters: row 25 shows the first 50 while the trap waits.
  EXPECT_EQ(RowAtKey(0, 24).substr(4, 51), "A type 53 Error has just occurred, aborting to DOS ");
}

TEST_F(ErrorTrapTest, ARetryRepeatsTheFailedStepUntilItWorks) {
  ErrorTrap trap = Trap({});
  Press(' ');
  int tries = 0;
  const int result = trap.Guard([&] {
    // Fails on the first try only, so the one key given is enough and Guard hands back the 42 of
    // the second.
    if (++tries == 1) throw state::DiskError(state::dos_error::kDiskNotReady, "no disk");
    return 42;
  });
  EXPECT_EQ(result, 42);
  EXPECT_EQ(tries, 2);
  EXPECT_TRUE(trap.retry_box_shown());
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '1');
  // The box as it stood: the message centred and blinking, the three lines.
  EXPECT_EQ(RowAtKey(0, 9).substr(29, 20), "DISK DRIVE NOT READY");
  // Read from the live screen after Guard has returned, not from the copy: the cell where the
  // message began has the attribute of a fresh screen again.
  EXPECT_EQ(machine.video().attribute(9, 29), platform::VideoMemory().attribute(0, 0));
  EXPECT_EQ(RowAtKey(0, 11).substr(21, 37), "Please correct this error if possible");
  EXPECT_EQ(RowAtKey(0, 12).substr(29, 22), "Press a key when ready");
  EXPECT_EQ(RowAtKey(0, 13).substr(31, 18), "or <ESC> to Abort.");
}

TEST_F(ErrorTrapTest, RetryBoxMessageColumnsAndBlink) {
  ErrorTrap trap = Trap({.retry_box_colour = 0x4E});
  Press('y');
  int tries = 0;
  trap.Guard([&] {
    if (++tries == 1) throw state::DiskError(27, "paper");
  });
  // 17 letters start at column 31 where the 20 of the disk message start at 29, which keeps both
  // centred.
  EXPECT_EQ(RowAtKey(0, 9).substr(31, 17), "PRINTER NOT READY");
  platform::VideoMemory shown;
  shown.CopyFrom(front_end.screens[0]);
  // Adding 128 sets the top bit of the attribute, which is the blink bit in text mode: 0x4E
  // becomes 0xCE. The lines below the message keep the plain colour.
  EXPECT_EQ(shown.attribute(9, 31), 0x4E + 128);
  EXPECT_EQ(shown.attribute(11, 21), 0x4E);
}

TEST_F(ErrorTrapTest, EscapeInTheRetryBoxAborts) {
  ErrorTrap trap = Trap({});
  Press(27);
  // The step fails each time it runs, so a retry after Escape would ask for a second key and fail
  // the test.
  EXPECT_THROW(trap.Guard([] { throw state::DiskError(27, "paper"); }), PlainExit);
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), kDispatchStop);
}

TEST_F(ErrorTrapTest, GraphicsChaptersEndPlainlyAfterARetryInTextMode) {
  machine.graphics().EnterMode();
  ErrorTrap trap = Trap({.switch_to_text_mode = true,
                         .retry_box_colour = 0x4E,
                         .after_retry = ErrorTrapPolicy::AfterRetry::kPlainExit});
  Press('r');
  // With kPlainExit the key does not run the step again: Guard throws although the key was not
  // Escape.
  EXPECT_THROW(trap.Guard([] { throw state::DiskError(71, "no disk"); }), PlainExit);
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch),
            '1');  // the driver starts the chapter again
  // The mode at the time of the wait, so the switch from graphics came before the box was read.
  EXPECT_EQ(front_end.modes[0], platform::VideoMode::kText80);
}

TEST(Exits, AbortWritesNineIntoByte16AndEndsPlainly) {
  state::HandoffBlock handoff;
  handoff.Write(state::handoff_byte::kDispatch, '3');
  handoff.Write(state::handoff_byte::kLevel, 2);
  EXPECT_THROW(AbortExit(handoff), PlainExit);
  EXPECT_EQ(handoff.Read(state::handoff_byte::kDispatch), '9');
  // The level byte shares the block with the dispatch byte and must come through an abort
  // unchanged.
  EXPECT_EQ(handoff.Read(state::handoff_byte::kLevel), 2);
}

}  // namespace
}  // namespace korindel::common
