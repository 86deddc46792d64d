#pragma once

#include "machine/graphics.h"

namespace korindel::episode4 {

// The compass of the helicopter view and the close-up, its arrow and N
// pointing north as the island is turned r quarter turns.
void DrawCompass(platform::Graphics& graphics, int rotation);

}  // namespace korindel::episode4
