#pragma once

namespace korindel::state {

// The player file and the hand-off block hold children's names and ages:
// only the user who plays may read them.
inline constexpr unsigned kPrivateFileMode = 0600;

}  // namespace korindel::state
