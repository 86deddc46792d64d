#pragma once

namespace korindel::platform {

// The attributes of the toolkit's own boxes, for a colour screen or a
// monochrome one (where only black, grey, white and reverse read well).
struct ToolkitColours {
  int status_line = 0;
  int yes_no_box = 0;
  int help_text = 0;
  int help_frame = 0;
  int help_highlight = 0;
};

inline constexpr int kBlink = 128;

inline constexpr ToolkitColours kColourScreenColours{
    .status_line = 94,  // yellow on magenta
    .yes_no_box = 30,   // yellow on blue
    .help_text = 0x1F,
    .help_frame = 0x1E,
    .help_highlight = 0x70,
};

inline constexpr ToolkitColours kMonochromeScreenColours{
    .status_line = 112,  // black on grey, reverse video
    .yes_no_box = 112,
    .help_text = 0x07,
    .help_frame = 0x0F,
    .help_highlight = 0x70,
};

inline const ToolkitColours& ColoursFor(bool monochrome) {
  return monochrome ? kMonochromeScreenColours : kColourScreenColours;
}

}  // namespace korindel::platform
