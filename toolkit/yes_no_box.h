#pragma once

#include <string_view>

#include "toolkit/toolkit_colours.h"

namespace korindel::platform {

class Machine;

inline constexpr int kAnswerYes = 'Y';  // 89
inline constexpr int kAnswerNo = 'N';   // 78
inline constexpr std::size_t kQuestionMost = 59;

// A question in a shadowed single-line box three rows high, centred across
// the screen from the row (0 to 21) down; only Y or N, in either case, is
// taken. The four rows come back afterwards. Gives 89 or 78.
int AskYesNo(Machine& machine, int row, std::string_view question, const ToolkitColours& colours);

}  // namespace korindel::platform
