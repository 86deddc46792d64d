#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/saved_area.h"
#include "toolkit/window_frame.h"

namespace korindel::platform {

class Machine;

// The toolkit's open windows: what lay under each one, latest on top, in a
// store of 8 KB at two bytes a cell.
class WindowStack {
 public:
  static constexpr std::size_t kStoreBytes = 8192;

  // Saves what lies under the window and its shadow, then draws it. When
  // the store has no room left, nothing at all happens and false comes back.
  bool Open(Machine& machine, const WindowSpec& window);
  // Puts back what lay under the latest window; false when none is open.
  bool Close(VideoMemory& video);

  std::size_t open_windows() const { return saved_.size(); }
  std::size_t saved_bytes() const { return saved_bytes_; }

 private:
  std::vector<SavedArea> saved_;
  std::size_t saved_bytes_ = 0;
};

}  // namespace korindel::platform
