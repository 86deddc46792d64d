#pragma once

#include "state/handoff_block.h"

namespace korindel::common {

// Bytes 3 and 4: the capital the next program starts with, low byte
// first. A debt cannot travel in two bytes, so it is handed on as nothing
// (rather than leaving the bytes as another player left them); the record
// keeps the debt itself.
void WriteCapitalBytes(state::HandoffBlock& handoff, int capital);

}  // namespace korindel::common
