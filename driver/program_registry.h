#pragma once

#include <functional>
#include <map>
#include <memory>

#include "common/program.h"

namespace korindel::driver {

// Which program answers to which dispatch code of byte 16: a table of
// factories, so each run of a program starts with fresh state.
class ProgramRegistry {
 public:
  using Factory = std::function<std::unique_ptr<common::Program>()>;

  // Registers the program for a dispatch code, replacing any earlier one.
  void Add(int dispatch_code, Factory factory);
  // A new program for the code, or nothing when none answers to it.
  std::unique_ptr<common::Program> Make(int dispatch_code) const;
  bool Has(int dispatch_code) const { return factories_.contains(dispatch_code); }

 private:
  std::map<int, Factory> factories_;
};

}  // namespace korindel::driver
