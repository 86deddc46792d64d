#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "state/disk.h"
#include "state/handoff_block.h"

namespace korindel::driver {

// Keeps a file's whole content somewhere lasting (the browser's storage)
// and returns only once it is kept: true, or false when it could not be.
using FileKeeper =
    std::function<bool(const std::string& name, std::span<const std::uint8_t> bytes)>;

// A disk whose every write, once done on the inner disk, is kept whole by
// the keeper before the write returns; a file that cannot be kept is a
// failed write, which the game's error trap names and lets the player retry.
class KeptDisk final : public state::Disk {
 public:
  KeptDisk(state::Disk& inner, FileKeeper keep) : inner_(inner), keep_(std::move(keep)) {}
  std::unique_ptr<state::RandomAccessFile> OpenOrCreate(const std::string& name) override;
  bool Exists(const std::string& name) override { return inner_.Exists(name); }
  void Remove(const std::string& name) override;

 private:
  state::Disk& inner_;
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
