#pragma once

#include "common/tune.h"

namespace korindel::launcher {

// The tune that greets every player at the title screen, played in the
// foreground before the first question.
inline constexpr common::Tune kGreetingTune{{
    "t240o3l8gfl4el8eedel3fl4el8el4dl8ddcdl3el4cl8dl4e",
    "l8eedel4fl8gl4al8al4gl8fl4el8dl4c",
}};

}  // namespace korindel::launcher
