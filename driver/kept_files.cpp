/*
 * Keeps the game's files and hand-off block in memory and passes their whole content to a keeper
 * function at each change. The files that KeptDisk hands out work on the disk's own bytes, so two
 * opened under one name see each other's writes.
 */
#include "driver/kept_files.h"

#include <algorithm>
#include <vector>

namespace korindel::driver {
namespace {

class KeptFile final : public state::RandomAccessFile {
 public:
  KeptFile(std::vector<std::uint8_t>& bytes, std::string name, const FileKeeper& keep)
      : bytes_(bytes), name_(std::move(name)), keep_(keep) {}

  std::uint64_t Length() override { return bytes_.size(); }
  void Read(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = offset + i < bytes_.size() ? bytes_[static_cast<std::size_t>(offset + i)] : 0;
    }
  }
  // The change is made on a copy, so a refusal by the keeper leaves the old bytes untouched. Two
  // bytes written at 5 in a file of 3 make it 7 long, with zeros at 3 and 4.
  void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    std::vector<std::uint8_t> changed = bytes_;
    const auto at = static_cast<std::size_t>(offset);
    if (changed.size() < at + bytes.size()) changed.resize(at + bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), changed.begin() + static_cast<std::ptrdiff_t>(at));
    if (const int error = keep_(name_, changed); error != 0) {
      throw state::DiskError(error, "cannot keep " + name_);
    }
    bytes_ = std::move(changed);
  }

 private:
  // Belongs to the KeptDisk, so a file must not be used after its disk is gone or its name
  // removed.
  std::vector<std::uint8_t>& bytes_;
  std::string name_;
  const FileKeeper& keep_;
};

}  // namespace

std::unique_ptr<state::RandomAccessFile> KeptDisk::OpenOrCreate(const std::string& name) {
  return std::make_unique<KeptFile>(files_[name], name, keep_);
}

void KeptDisk::Remove(const std::string& name) {
  // A removed file is kept as none at all.
  keep_(name, {});
  files_.erase(name);
}

KeptHandoffBlock::KeptHandoffBlock(std::string name, const Bytes& bytes, FileKeeper keep)
    : name_(std::move(name)), keep_(std::move(keep)) {
  Load(bytes);
}

void KeptHandoffBlock::Changed() {
  // A block that cannot be kept still holds in memory for this sitting.
  keep_(name_, bytes());
}

}  // namespace korindel::driver
