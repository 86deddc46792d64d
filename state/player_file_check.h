#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace korindel::state {

// Whether some bytes brought in from outside (a backup a parent loads back)
// are a player file as the game writes one: whole 36-byte records, each
// with a name, a chapter digit 0 to 5, a level 1 to 5 and M or F. Empty
// when they are; else the reason, in words a parent understands.
std::string PlayerFileProblem(std::span<const std::uint8_t> bytes);

}  // namespace korindel::state
