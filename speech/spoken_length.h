#pragma once

#include <string_view>

namespace korindel::platform {

// How long the window's voice (the British English voice at the default
// 150 words a minute) takes to say a line, in seconds: measured on the
// game's lines, about 0.6 s to start and end, 60 ms a letter and a quarter
// of a second at each comma or full stop; a faster rate says the letters
// faster.
double SpokenLength_s(std::string_view line, int words_per_minute = 150);

}  // namespace korindel::platform
