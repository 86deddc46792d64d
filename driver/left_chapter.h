#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "machine/machine.h"
#include "machine/video_memory.h"
#include "state/handoff_block.h"

namespace korindel::driver {

// The screen a chapter began on: it may draw over what the program before
// it left, so carrying the chapter on begins from the very same screen.
struct ScreenAtStart {
  platform::VideoMode mode = platform::VideoMode::kText80;
  platform::VideoMemory::Bytes bytes{};
  platform::CursorState cursor;
  int palette = 1;
  int background = 0;

  static ScreenAtStart Of(const platform::Machine& machine);
  // Puts the machine's screen back as it was.
  void Restore(platform::Machine& machine) const;
};

// A chapter a child left in the middle (the window or the page closed,
// the program killed, the power lost): which chapter and whose, how the
// hand-off block and the screen stood when it began, and the recording
// of everything the chapter was given since, to play it again to where it
// was left.
struct LeftChapter {
  int chapter = 0;     // 1 to 4
  std::string player;  // the record number, or "champion"
  state::HandoffBlock::Bytes block{};
  ScreenAtStart screen;
  std::string recording;  // a sitting recorded pass by pass, from its exact line on
};

// Whose a chapter is: the record number the block names, or "champion"
// when it is played without the player file.
std::string PlayerOfBlock(const state::HandoffBlock& block);
// The data folder's file of a player's chapter left in the middle.
std::string LeftChapterFileName(std::string_view player);

// The lines before the recording.
std::string LeftChapterHead(const LeftChapter& left);
// The chapter, or why the text is not one this game wrote.
struct LeftChapterOrWhy {
  std::optional<LeftChapter> left;
  std::string why;
};
LeftChapterOrWhy ParseLeftChapter(std::string_view text);

}  // namespace korindel::driver
