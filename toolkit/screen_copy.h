#pragma once

#include <cstdint>
#include <span>

#include "machine/video_memory.h"

namespace korindel::platform {

// Mode 2 copies the store into display memory; any other mode copies
// display memory into the store. A store shorter than the 16384 bytes of
// display memory is refused with -1 and nothing copied; else 0.
int CopyScreen(VideoMemory& video, int mode, std::span<std::uint8_t> store);

}  // namespace korindel::platform
