#pragma once

#include <array>
#include <string_view>

namespace korindel::episode2 {

// The board's labels, drawn by hand in the DRAW language: each glyph starts
// at the pen and ends with a blind move to where the next one begins.
inline constexpr std::array<std::string_view, 7> kColumnLetterGlyphs = {
    "u5er2fd5u3l4; bm + 8, + 3;",                     // A
    "u6r3fdgfdgl3u3r3; bm + 5, + 3;",                 // B
    "bm + 1, + 0; hu4er2fhl2gd4fr2e1; bm + 4, + 1;",  // C
    "u6r3fd4gl3; bm + 8, + 0;",                       // D
    "r4l4u3r4l4u3r4; bm + 4, + 6;",                   // E
    "u3r4l4u3r4; bm + 4, + 6;",                       // F
    "bm + 1, + 0; r2eulrdgl2hu4er2f1; bm + 4, + 5;",  // G
};

inline constexpr std::array<std::string_view, 6> kRowDigitGlyphs = {
    "bm + 1, + 0; rlu6g2; bm + 8, + 6;",             // 1
    "bm + 4, + 0; l4uer2eu2hl2g1; bm + 8, + 5;",     // 2
    "bm + 0, - 1; fr2euhl2r2euhl2g1; bm + 8, + 5;",  // 3
    "bm + 3, + 0; u6g3r4; bm + 4, + 3;",             // 4
    "bm + 0, - 1; fr2eu2hl3u2r4; bm + 4, + 6;",      // 5
    "bm + 0, - 2; er2fdgl2hu4er2f1; bm + 4, + 5;",   // 6
};

}  // namespace korindel::episode2
