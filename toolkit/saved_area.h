#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/cell_rect.h"
#include "machine/video_memory.h"

namespace korindel::platform {

// The cells under a rectangle, kept so that they can be put back. Only the
// cells on the screen are kept; each costs two bytes, as on the PC.
class SavedArea {
 public:
  SavedArea() = default;
  static SavedArea Save(const VideoMemory& video, CellRect rect);
  void Restore(VideoMemory& video) const;
  std::size_t bytes() const { return cells_.size(); }
  const CellRect& rect() const { return rect_; }

 private:
  CellRect rect_;
  std::vector<std::uint8_t> cells_;  // character, attribute, row by row
};

// Puts the saved cells back when it goes out of scope, however the scope
// is left.
class RestoreOnExit {
 public:
  RestoreOnExit(VideoMemory& video, CellRect rect)
      : video_(video), area_(SavedArea::Save(video, rect)), cursor_(video.cursor()) {}
  RestoreOnExit(const RestoreOnExit&) = delete;
  RestoreOnExit& operator=(const RestoreOnExit&) = delete;
  ~RestoreOnExit() {
    area_.Restore(video_);
    video_.cursor() = cursor_;
  }

 private:
  VideoMemory& video_;
  SavedArea area_;
  CursorState cursor_;
};

}  // namespace korindel::platform
