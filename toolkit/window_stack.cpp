/*
 * Keeps what lies under each open window and puts it back in reverse order, as a later window's
 * saved cells may hold parts of an earlier one.
 */
#include "toolkit/window_stack.h"

#include "machine/machine.h"

namespace korindel::platform {

bool WindowStack::Open(Machine& machine, const WindowSpec& window) {
  SavedArea area = SavedArea::Save(machine.video(), WindowWithShadow(window));
  // A full 80 by 25 screen takes 4000 bytes, so two fit and a third is refused.
  if (saved_bytes_ + area.bytes() > kStoreBytes) return false;
  saved_bytes_ += area.bytes();
  saved_.push_back(std::move(area));
  DrawWindow(machine, window);
  return true;
}

bool WindowStack::Close(VideoMemory& video) {
  if (saved_.empty()) return false;
  saved_.back().Restore(video);
  saved_bytes_ -= saved_.back().bytes();
  saved_.pop_back();
  return true;
}

}  // namespace korindel::platform
