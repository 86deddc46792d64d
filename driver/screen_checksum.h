#pragma once

#include <cstdint>
#include <string>

#include "machine/machine.h"

namespace korindel::driver {

// A checksum of the screen as the programs left it: the video memory, its
// mode and the graphics colours, so two runs that show the same picture
// give the same number and any pixel or character apart gives another.
std::uint64_t ScreenChecksum(const platform::Machine& machine);

// The checksum as a recording writes it: 16 hexadecimal digits.
std::string ChecksumText(std::uint64_t checksum);

}  // namespace korindel::driver
