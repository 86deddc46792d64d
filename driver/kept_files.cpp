#include "driver/kept_files.h"

#include <vector>

namespace korindel::driver {
namespace {

class KeptFile final : public state::RandomAccessFile {
 public:
  KeptFile(std::unique_ptr<state::RandomAccessFile> inner, std::string name, const FileKeeper& keep)
      : inner_(std::move(inner)), name_(std::move(name)), keep_(keep) {}

  std::uint64_t Length() override { return inner_->Length(); }
  void Read(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    inner_->Read(offset, bytes);
  }
  void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    inner_->Write(offset, bytes);
    std::vector<std::uint8_t> whole(static_cast<std::size_t>(inner_->Length()));
    inner_->Read(0, whole);
    if (!keep_(name_, whole)) {
      throw state::DiskError(state::dos_error::kDeviceIoError, "cannot keep " + name_);
    }
  }

 private:
  std::unique_ptr<state::RandomAccessFile> inner_;
  std::string name_;
  const FileKeeper& keep_;
};

}  // namespace

std::unique_ptr<state::RandomAccessFile> KeptDisk::OpenOrCreate(const std::string& name) {
  return std::make_unique<KeptFile>(inner_.OpenOrCreate(name), name, keep_);
}

void KeptDisk::Remove(const std::string& name) {
  inner_.Remove(name);
  // A removed file is kept as none at all.
  keep_(name, {});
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
