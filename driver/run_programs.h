#pragma once

#include <functional>

#include "common/program.h"
#include "driver/chapter_keeper.h"
#include "driver/program_registry.h"

namespace korindel::driver {

enum class ChainEnd {
  kStopCode,   // byte 16 said '9'
  kNoProgram,  // byte 16 named a program we do not have ('5' among them)
  kStopped,    // the front end stopped the run in the middle of a program
};

struct ChainOutcome {
  ChainEnd end = ChainEnd::kStopCode;
  int programs_started = 0;
  int last_dispatch_code = 0;  // byte 16 when the chain ended
};

// Chapters one to four: the programs a keeper keeps as they are played.
bool IsChapter(int dispatch_code);

// Runs the program that byte 16 names, then the next, in the same machine
// (so the screen carries over) until byte 16 is '9' or names no program.
// program_starting, when given, hears each dispatch code before its program runs.
// A keeper, when given, keeps each chapter as it is played, to carry on
// from where it was left.
ChainOutcome RunPrograms(const ProgramRegistry& registry, common::ProgramContext& context,
                         const std::function<void(int dispatch_code)>& program_starting = {},
                         ChapterKeeper* keeper = nullptr);

// The window was closed (or a script's "close" came) in the middle of a
// program: the game is abandoned where it stands, byte 16 '9' as the
// programs' own abort exit leaves it, so no program runs after it.
void AbandonGame(state::HandoffBlock& handoff);

}  // namespace korindel::driver
