#pragma once

// Tiny programs that stand in for the game's own in the driver's tests:
// they show prompts, read keys, wait on the clock, draw, and chain by byte 16.

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/program.h"
#include "driver/program_registry.h"
#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::driver::tiny {

inline void PutText(platform::Machine& machine, int row, std::string_view text) {
  for (std::size_t column = 0; column < text.size(); ++column) {
    machine.video().PutCell(row, static_cast<int>(column), static_cast<std::uint8_t>(text[column]),
                            0x1E);
  }
}

// Waits on the clock the way the game does, with a busy loop over the timer;
// midnight in between is allowed for.
inline void BusyWait(platform::Machine& machine, double seconds) {
  const float start = machine.Timer();
  for (;;) {
    double passed = machine.Timer() - start;
    if (passed < 0) passed += platform::kSecondsPerDay;
    if (passed >= seconds) return;
    machine.Idle();
  }
}

// '0': asks for a name, echoes it, greets, waits two seconds, hands on to '1'
// with the name's length in byte 1 and the last arrow or function key's scan
// code in byte 2. Esc stops the game.
class EchoProgram final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    if (context.handoff.Read(state::handoff_byte::kDispatch) != '0') {
      context.handoff.Write(state::handoff_byte::kDispatch, '9');
      return;
    }
    platform::Machine& machine = context.machine;
    machine.video().SetMode(platform::VideoMode::kText80);
    PutText(machine, 0, "Name?");
    std::string name;
    for (;;) {
      const platform::KeyPress key = machine.ReadKey();
      if (key.character == 27) {
        context.handoff.Write(state::handoff_byte::kDispatch, '9');
        return;
      }
      if (key.character == 13) break;
      if (key.extended()) {
        context.handoff.Write(2, key.scan);
        continue;
      }
      name += static_cast<char>(key.character);
      PutText(machine, 1, name);
    }
    PutText(machine, 2, "Hello, " + name);
    BusyWait(machine, 2.0);
    PutText(machine, 3, "Waited");
    context.handoff.Write(1, static_cast<int>(name.size()));
    context.handoff.Write(state::handoff_byte::kDispatch, '1');
  }
};

// '1': the graphics screen with a title and all four colours on an even and
// an odd line; one key, kept in bytes 3 (scan) and 4 (character), ends the game.
class PictureProgram final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    platform::Machine& machine = context.machine;
    machine.graphics().EnterMode();
    machine.graphics().SetPalette(0);
    machine.graphics().SetBackground(1);
    machine.graphics().PrintText(12, 15, "CHAPTER ONE", 2);
    for (int x = 0; x < 4; ++x) {
      machine.graphics().Pset({x, 0}, x);
      machine.graphics().Pset({x, 1}, 3 - x);
    }
    const platform::KeyPress key = machine.ReadKey();
    context.handoff.Write(3, key.scan);
    context.handoff.Write(4, key.character);
    context.handoff.Write(state::handoff_byte::kDispatch, '9');
  }
};

// Shows nothing new and waits for one key: what the screen carried over stays.
class KeyOnlyProgram final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    context.machine.ReadKey();
    context.handoff.Write(state::handoff_byte::kDispatch, '9');
  }
};

// Ends at once and leaves byte 16 naming itself.
class RestlessProgram final : public common::Program {
 public:
  void Run(common::ProgramContext&) override {}
};

// Watches the clock for ever and never reads a key.
class ClockWatcherProgram final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    PutText(context.machine, 0, "Watching");
    for (;;) context.machine.Idle();
  }
};

// Fails as a broken program would.
class FaultyProgram final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    context.machine.Idle();
    throw std::runtime_error("disk on fire");
  }
};

// Seeds chance from the clock in milliseconds as the chapters do, at its
// start and after each of two keys; bytes 1 to 3 keep the first draw of
// each seed (0 to 255), and the game stops.
class ChanceProgram final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    platform::Machine& machine = context.machine;
    for (int byte = 1; byte <= 3; ++byte) {
      if (byte > 1) machine.ReadKey();
      machine.random().Seed(static_cast<std::uint64_t>(machine.precise_time() * 1000));
      context.handoff.Write(byte, static_cast<int>(machine.random().Next() * 256));
    }
    context.handoff.Write(state::handoff_byte::kDispatch, '9');
  }
};

template <typename P>
ProgramRegistry::Factory Make() {
  return [] { return std::make_unique<P>(); };
}

// The echo program on '0', the picture on '1'.
inline ProgramRegistry TinyPrograms() {
  ProgramRegistry registry;
  registry.Add('0', Make<EchoProgram>());
  registry.Add('1', Make<PictureProgram>());
  return registry;
}

}  // namespace korindel::driver::tiny
