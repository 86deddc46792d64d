#pragma once

namespace korindel::platform {

// Thrown from inside a waiting program's idle pass or key read to end the
// run at once; the driver catches it. Not a std::exception on purpose, so
// that a program's own error trap never mistakes it for a fault of the game.
struct StopRunning {};

}  // namespace korindel::platform
