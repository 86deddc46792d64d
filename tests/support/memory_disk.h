#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "state/disk.h"

namespace korindel::testing {

// What a disk can be asked to do, each of which a test can make fail.
enum class DiskOperation { kOpen, kLength, kRead, kWrite, kRemove };

// A disk held in memory whose operations fail with a DOS error when a test
// says so, to show what the game does on a full disk or an empty drive.
class MemoryDisk final : public state::Disk {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // The operation fails `times` times with the error, after `after` more
  // of it have gone through.
  void Fail(DiskOperation operation, int dos_error, int times = 1, int after = 0) {
    failures_[operation] = {dos_error, times, after};
  }
  // Every operation fails from now on.
  void FailEverything(int dos_error) {
    for (auto op : {DiskOperation::kOpen, DiskOperation::kLength, DiskOperation::kRead,
                    DiskOperation::kWrite, DiskOperation::kRemove}) {
      Fail(op, dos_error, 1 << 30);
    }
  }
  void Heal() { failures_.clear(); }

  Bytes& file(const std::string& name) { return files_[name]; }
  bool has(const std::string& name) const { return files_.contains(name); }
  int count(DiskOperation operation) const {
    const auto it = counts_.find(operation);
    return it == counts_.end() ? 0 : it->second;
  }

  std::unique_ptr<state::RandomAccessFile> OpenOrCreate(const std::string& name) override {
    Check(DiskOperation::kOpen);
    return std::make_unique<File>(*this, files_[name]);
  }
  bool Exists(const std::string& name) override { return files_.contains(name); }
  void Remove(const std::string& name) override {
    Check(DiskOperation::kRemove);
    files_.erase(name);
  }

 private:
  struct Failure {
    int dos_error = 0;
    int times = 0;
    int after = 0;
  };

  class File final : public state::RandomAccessFile {
   public:
    File(MemoryDisk& disk, Bytes& bytes) : disk_(disk), bytes_(bytes) {}
    std::uint64_t Length() override {
      disk_.Check(DiskOperation::kLength);
      return bytes_.size();
    }
    void Read(std::uint64_t offset, std::span<std::uint8_t> out) override {
      disk_.Check(DiskOperation::kRead);
      for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = offset + i < bytes_.size() ? bytes_[offset + i] : 0;
      }
    }
    void Write(std::uint64_t offset, std::span<const std::uint8_t> in) override {
      disk_.Check(DiskOperation::kWrite);
      if (bytes_.size() < offset + in.size()) bytes_.resize(offset + in.size(), 0);
      std::copy(in.begin(), in.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    }

   private:
    MemoryDisk& disk_;
    Bytes& bytes_;
  };

  void Check(DiskOperation operation) {
    ++counts_[operation];
    const auto it = failures_.find(operation);
    if (it == failures_.end()) return;
    Failure& failure = it->second;
    if (failure.after > 0) {
      --failure.after;
      return;
    }
    if (failure.times <= 0) return;
    --failure.times;
    throw state::DiskError(failure.dos_error, "the test's disk fails");
  }

  std::map<std::string, Bytes> files_;
  std::map<DiskOperation, Failure> failures_;
  std::map<DiskOperation, int> counts_;
};

}  // namespace korindel::testing
