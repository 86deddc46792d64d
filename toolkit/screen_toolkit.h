#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "machine/cell_rect.h"
#include "toolkit/toolkit_colours.h"
#include "toolkit/window_frame.h"
#include "toolkit/window_stack.h"

namespace korindel::platform {

class Machine;

// The text-screen toolkit every program carries, 0-based throughout. It
// checks nothing a caller passes beyond what keeps the machine safe; the
// common utility routines clamp in front of it.
class ScreenToolkit {
 public:
  ScreenToolkit(Machine& machine, std::filesystem::path data_directory)
      : machine_(machine), data_directory_(std::move(data_directory)) {}

  // Colours for a monochrome screen instead of a colour one; a machine
  // with a monochrome monitor has them without being told.
  void set_monochrome(bool monochrome) { monochrome_ = monochrome; }
  bool monochrome() const;

  void FastText(int row, int column, std::string_view text, int attribute);
  // Frame 0 to 4; shadow 0 none, 1 left, 2 right; grow 1 for the growing
  // effect. Nothing happens when the window store is full.
  void OpenWindow(int row, int column, int height, int width, int attribute, int frame, int shadow,
                  int grow);
  void CloseWindow();
  const WindowStack& windows() const { return windows_; }

  int StatusLine(std::string_view text);
  int YesNoBox(int row, std::string_view question);
  int ScreenCopy(int mode, std::span<std::uint8_t> store);
  int ReadKey();
  // The video service with function 6: scroll a rectangle up, or clear it.
  void ScrollUp(int top, int left, int bottom, int right, int lines, int attribute);
  void Help(int mode, std::string_view name);

 private:
  const ToolkitColours& colours() const { return ColoursFor(monochrome()); }

  Machine& machine_;
  std::filesystem::path data_directory_;
  bool monochrome_ = false;
  WindowStack windows_;
};

}  // namespace korindel::platform
