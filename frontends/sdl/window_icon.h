#pragma once

#include <cstdint>
#include <vector>

namespace korindel::platform::sdl {

// The window's icon, the game's cut ruby on the PC's blue, as size × size
// pixels of 0xAARRGGBB, row by row (the same picture as data/korindel.svg).
std::vector<std::uint32_t> RubyIcon(int size);

}  // namespace korindel::platform::sdl
