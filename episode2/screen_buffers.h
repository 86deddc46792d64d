#pragma once

namespace korindel::episode2 {

// The chapter's two screen buffers, by the screen store's actions. Buffer
// A keeps the previous program's text screen during the opening, then the
// solved picture of the puzzle being played; buffer B the player's board
// while help shows the solution.
enum class ScreenBuffer { kKeepInA = 1, kKeepInB = 2, kBackFromA = 3, kBackFromB = 4 };

}  // namespace korindel::episode2
