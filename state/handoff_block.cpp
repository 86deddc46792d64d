#include "state/handoff_block.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "state/private_file_mode.h"

namespace korindel::state {

int HandoffBlock::Read(int k) const {
  if (k < 1 || k > kSize) return -1;
  return bytes_[static_cast<std::size_t>(k - 1)];
}

void HandoffBlock::Write(int k, int v) {
  if (k < 1 || k > kSize || v < 0 || v > 255) return;
  bytes_[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(v);
  Changed();
}

void HandoffBlock::Replace(const Bytes& bytes) {
  bytes_ = bytes;
  Changed();
}

HandoffFile::HandoffFile(std::filesystem::path path) : path_(std::move(path)) {
  std::ifstream in(path_, std::ios::binary);
  Bytes bytes{};
  if (in.read(reinterpret_cast<char*>(bytes.data()), kSize)) Load(bytes);
}

void HandoffFile::Changed() {
  const std::filesystem::path temporary = path_.string() + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, kPrivateFileMode);
  if (fd < 0) return;  // the block still holds the byte for this run
  const bool written = ::write(fd, bytes().data(), kSize) == kSize && ::fsync(fd) == 0;
  ::close(fd);
  std::error_code error;
  if (written) std::filesystem::rename(temporary, path_, error);
  // Not written, or nowhere to go (a folder in the file's place): leave no
  // half-made file lying in the player's directory.
  if (!written || error) std::filesystem::remove(temporary, error);
}

}  // namespace korindel::state
