#pragma once

#include "episode1/cottage_screen.h"

namespace korindel::episode1 {

// Downstairs from above, in the chapter's viewport: the whole screen
// magenta, the walls and furniture, the uncle on the floor, the cyan strip
// outside the walls, and the panel with its frames and headings.
void DrawDownstairs(CottageScreen& screen);

// Upstairs, over the downstairs picture: the house whitened, its walls and
// furniture, and the panel's title.
void DrawUpstairs(CottageScreen& screen);

}  // namespace korindel::episode1
