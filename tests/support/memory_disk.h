#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/disk.h"

namespace korindel::testing {

// A disk held in memory whose next operations can be made to fail with a
// DOS error, to show what the game does on a full disk or an empty drive.
class MemoryDisk final : public state::Disk {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Fail every open, read and write with this error until cleared.
  void FailWith(std::optional<int> dos_error) { failure_ = dos_error; }
  // Let this many more writes through, then fail them with the error.
  void FailWritesAfter(int writes, int dos_error) {
    writes_left_ = writes;
    write_error_ = dos_error;
  }

  Bytes& file(const std::string& name) { return files_[name]; }
  bool has(const std::string& name) const { return files_.contains(name); }
  int opens() const { return opens_; }

  std::unique_ptr<state::RandomAccessFile> OpenOrCreate(const std::string& name) override {
    Check();
    ++opens_;
    return std::make_unique<File>(*this, files_[name]);
  }
  bool Exists(const std::string& name) override { return files_.contains(name); }
  void Remove(const std::string& name) override {
    Check();
    files_.erase(name);
  }

 private:
  class File final : public state::RandomAccessFile {
   public:
    File(MemoryDisk& disk, Bytes& bytes) : disk_(disk), bytes_(bytes) {}
    std::uint64_t Length() override {
      disk_.Check();
      return bytes_.size();
    }
    void Read(std::uint64_t offset, std::span<std::uint8_t> out) override {
      disk_.Check();
      for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = offset + i < bytes_.size() ? bytes_[offset + i] : 0;
      }
    }
    void Write(std::uint64_t offset, std::span<const std::uint8_t> in) override {
      disk_.Check();
      disk_.CheckWrite();
      if (bytes_.size() < offset + in.size()) bytes_.resize(offset + in.size(), 0);
      std::copy(in.begin(), in.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    }

   private:
    MemoryDisk& disk_;
    Bytes& bytes_;
  };

  void Check() const {
    if (failure_) throw state::DiskError(*failure_, "the test's disk fails");
  }
  void CheckWrite() {
    if (!writes_left_) return;
    if (*writes_left_ == 0) throw state::DiskError(write_error_, "the test's disk is full");
    --*writes_left_;
  }

  std::map<std::string, Bytes> files_;
  std::optional<int> failure_;
  std::optional<int> writes_left_;
  int write_error_ = 0;
  int opens_ = 0;
};

}  // namespace korindel::testing
