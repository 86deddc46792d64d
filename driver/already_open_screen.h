#pragma once

#include "common/program.h"

namespace korindel::driver {

// What a second sitting on a data folder shows instead of the game: the
// game is open already (in another window, or a script plays on the
// folder), and what to do. A key ends it; no file is touched.
class AlreadyOpenScreen final : public common::Program {
 public:
  enum class Why {
    kOpenElsewhere,  // another sitting has the folder
    kCannotLock,     // the folder keeps no locks: no sitting plays on it
  };
  explicit AlreadyOpenScreen(Why why = Why::kOpenElsewhere) : why_(why) {}
  void Run(common::ProgramContext& context) override;

 private:
  Why why_;
};

// The same, in one line, for the terminal.
inline constexpr const char* kAlreadyOpenLine =
    "the game is open already on this data folder (in another window, or a script plays on it); "
    "carry on there, or close it and start again";

}  // namespace korindel::driver
