/*
 * Carries out a program's toolkit calls by passing them to the functions that do the drawing and
 * waiting. It adds what they need and the caller does not give: the machine, the data directory,
 * the stack of open windows and the colours. The colours are looked up at each call, so
 * set_monochrome acts from the next box on.
 */
#include "toolkit/screen_toolkit.h"

#include "machine/machine.h"
#include "machine/video_service.h"
#include "toolkit/fast_text.h"
#include "toolkit/help_viewer.h"
#include "toolkit/screen_copy.h"
#include "toolkit/status_line.h"
#include "toolkit/yes_no_box.h"

namespace korindel::platform {

bool ScreenToolkit::monochrome() const {
  // Either one is enough: set_monochrome(false) does not bring colours to a machine with a
  // monochrome display.
  return monochrome_ || machine_.monochrome_display();
}

void ScreenToolkit::FastText(int row, int column, std::string_view text, int attribute) {
  // The qualifier is needed, as the member of the same name hides the free function.
  platform::FastText(machine_.video(), row, column, text, attribute);
}

void ScreenToolkit::OpenWindow(int row, int column, int height, int width, int attribute, int frame,
                               int shadow, int grow) {
  // Shadow numbers other than 1 and 2 mean none, and only a grow of exactly 1 grows.
  windows_.Open(machine_, {.rect = {row, column, height, width},
                           .attribute = attribute,
                           .frame = frame,
                           .shadow = shadow == 1   ? ShadowSide::kLeft
                                     : shadow == 2 ? ShadowSide::kRight
                                                   : ShadowSide::kNone,
                           .grow = grow == 1});
}

void ScreenToolkit::CloseWindow() {
  windows_.Close(machine_.video());
}

int ScreenToolkit::StatusLine(std::string_view text) {
  return ShowStatusLine(machine_, text, colours());
}

int ScreenToolkit::YesNoBox(int row, std::string_view question) {
  return AskYesNo(machine_, row, question, colours());
}

int ScreenToolkit::ScreenCopy(int mode, std::span<std::uint8_t> store) {
  return CopyScreen(machine_.video(), mode, store);
}

int ScreenToolkit::ReadKey() {
  return machine_.ReadKey().code();
}

void ScreenToolkit::ScrollUp(int top, int left, int bottom, int right, int lines, int attribute) {
  // The edges are inclusive, hence the + 1: rows 5 to 10 are 6 rows high.
  platform::ScrollUp(machine_.video(), {top, left, bottom - top + 1, right - left + 1}, lines,
                     attribute);
}

void ScreenToolkit::Help(int mode, std::string_view name) {
  ShowHelp(machine_, data_directory_, mode, name, colours());
}

}  // namespace korindel::platform
