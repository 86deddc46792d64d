/*
 * Copies display memory as a whole to or from a caller's store; in a longer store the bytes past
 * VideoMemory::kSize are neither read nor written.
 */
#include "toolkit/screen_copy.h"

#include <algorithm>

namespace korindel::platform {

int CopyScreen(VideoMemory& video, int mode, std::span<std::uint8_t> store) {
  if (store.size() < VideoMemory::kSize) return -1;
  if (mode == 2) {
    VideoMemory::Bytes bytes{};
    std::copy_n(store.begin(), VideoMemory::kSize, bytes.begin());
    video.CopyFrom(bytes);
  } else {
    std::copy(video.bytes().begin(), video.bytes().end(), store.begin());
  }
  return 0;
}

}  // namespace korindel::platform
