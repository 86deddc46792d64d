/*
 * Keeps one factory per dispatch code; Make calls it anew for each request and gives null for an
 * unregistered code.
 */
#include "driver/program_registry.h"

namespace korindel::driver {

void ProgramRegistry::Add(int dispatch_code, Factory factory) {
  factories_[dispatch_code] = std::move(factory);
}

std::unique_ptr<common::Program> ProgramRegistry::Make(int dispatch_code) const {
  const auto found = factories_.find(dispatch_code);
  if (found == factories_.end()) return nullptr;
  return found->second();
}

}  // namespace korindel::driver
