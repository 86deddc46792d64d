#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "state/disk.h"
#include "state/handoff_block.h"

namespace korindel::driver {

// Keeps a file's whole content somewhere lasting (the browser's storage)
// and returns only once it is kept: 0, or the DOS error number that says
// why it could not be (a full storage is a full disk), for the error trap.
using FileKeeper = std::function<int(const std::string& name, std::span<const std::uint8_t> bytes)>;

// The browser's storage as the disk: the files as they were kept, read
// from memory; every write changes the file in memory and has it kept
// whole before the write returns. A file that cannot be kept is a failed
// write (the memory goes back as it was) with the keeper's error, which
// the game's error trap names as it names the same fault of a disk.
class KeptDisk final : public state::Disk {
 public:
  using Files = std::map<std::string, std::vector<std::uint8_t>>;
  KeptDisk(Files files, FileKeeper keep) : files_(std::move(files)), keep_(std::move(keep)) {}
  std::unique_ptr<state::RandomAccessFile> OpenOrCreate(const std::string& name) override;
  bool Exists(const std::string& name) override { return files_.contains(name); }
  void Remove(const std::string& name) override;

 private:
  Files files_;
  FileKeeper keep_;
};

// A hand-off block in memory whose every change is kept under its name.
class KeptHandoffBlock final : public state::HandoffBlock {
 public:
  KeptHandoffBlock(std::string name, const Bytes& bytes, FileKeeper keep);

 private:
  void Changed() override;
  std::string name_;
  FileKeeper keep_;
};

}  // namespace korindel::driver
