#pragma once

#include <memory>
#include <utility>

namespace korindel::platform {

// Holds a front end's host, so that it is made before the host loop that
// runs on it and goes after it: a front end takes this as its first base.
// The host's type may stay unknown to the front end's header.
template <typename HostType>
struct HostHolder {
  explicit HostHolder(std::unique_ptr<HostType> made) : host(std::move(made)) {}
  std::unique_ptr<HostType> host;
};

}  // namespace korindel::platform
