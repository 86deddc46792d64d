#pragma once

namespace korindel::episode4 {

// The chapter's two screen buffers, by the screen store's actions. Buffer
// B keeps the clean chart while the search goes on; buffer A the opening's
// text screen, then the latest helicopter or close-up picture.
enum class ScreenBuffer { kKeepInA = 1, kKeepInB = 2, kBackFromA = 3, kBackFromB = 4 };

}  // namespace korindel::episode4
