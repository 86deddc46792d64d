#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "state/disk.h"
#include "state/folder_files.h"

namespace korindel::testing {

// A folder held in memory that notes each thing the disk is asked to do,
// and can tell, for any moment the power might fail, every folder a real
// disk may hold afterwards: a write not yet synced may be lost or kept, and
// kept in part (a disk writes 512-byte sectors, each whole or not at all);
// names made, renamed or removed since the folder was last synced may be
// lost, the later ones first (a journal keeps them in order).
class PowerCutDisk final : public state::FolderFiles {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Folder = std::map<std::string, Bytes>;
  static constexpr std::uint64_t kSector = 512;

  // A file on the disk from before, already safe.
  void Preload(const std::string& name, const Bytes& bytes) {
    const int inode = next_inode_++;
    names_[name] = inode;
    data_[inode] = bytes;
    start_names_ = names_;
    start_data_ = data_;
  }
  // What the game believes is on the disk now, for `name`.
  void NoteTold(const std::string& name) {
    const auto it = names_.find(name);
    steps_.push_back(
        {Step::kTold, name, {}, 0, 0, it == names_.end() ? Bytes{} : data_[it->second]});
  }
  int steps() const { return static_cast<int>(steps_.size()); }
  // The file as the game was last told it was saved before moment k, and
  // the one it would be told of next (nothing when none follows).
  std::vector<Bytes> ToldAround(int k, const std::string& name) const {
    std::vector<Bytes> told{Initial(name)};
    for (int i = 0; i < static_cast<int>(steps_.size()); ++i) {
      if (steps_[i].kind != Step::kTold || steps_[i].name != name) continue;
      if (i < k) {
        told = {steps_[i].bytes};
      } else {
        told.push_back(steps_[i].bytes);
        break;
      }
    }
    return told;
  }
  bool StepIsTold(int k) const { return steps_[k].kind == Step::kTold; }
  // How many times a file or the folder was synced: what a save costs.
  int syncs() const {
    return static_cast<int>(std::count_if(steps_.begin(), steps_.end(), [](const Step& step) {
      return step.kind == Step::kSync || step.kind == Step::kSyncFolder;
    }));
  }

  // Every folder the disk may hold when the power fails after the first k
  // steps. More than kMostPieces unsynced sectors are tried each lost alone
  // and kept up to each point, rather than in every combination.
  std::vector<Folder> AfterAPowerCut(int k) const {
    std::map<std::string, int> names = start_names_;
    std::map<int, Bytes> data = start_data_;
    std::vector<const Step*> unsynced_names;
    std::map<int, std::vector<const Step*>> unsynced_writes;
    for (int i = 0; i < k; ++i) {
      const Step& step = steps_[i];
      switch (step.kind) {
        case Step::kCreate:
        case Step::kRename:
        case Step::kRemove:
          unsynced_names.push_back(&step);
          break;
        case Step::kWrite:
          unsynced_writes[step.inode].push_back(&step);
          break;
        case Step::kSync:
          for (const Step* write : unsynced_writes[step.inode]) Apply(data[step.inode], *write);
          unsynced_writes[step.inode].clear();
          break;
        case Step::kSyncFolder:
          for (const Step* change : unsynced_names) Apply(names, *change);
          unsynced_names.clear();
          break;
        case Step::kTold:
          break;
      }
    }
    std::vector<Folder> folders;
    for (std::size_t kept_names = 0; kept_names <= unsynced_names.size(); ++kept_names) {
      std::map<std::string, int> named = names;
      for (std::size_t i = 0; i < kept_names; ++i) Apply(named, *unsynced_names[i]);
      // The sectors not yet synced of the files that have a name.
      std::vector<Piece> pieces;
      for (const auto& [name, inode] : named) {
        const auto it = unsynced_writes.find(inode);
        if (it == unsynced_writes.end()) continue;
        for (const Step* write : it->second) {
          for (std::uint64_t at = write->offset; at < write->offset + write->bytes.size();) {
            const std::uint64_t end = std::min<std::uint64_t>((at / kSector + 1) * kSector,
                                                              write->offset + write->bytes.size());
            pieces.push_back({inode, write, at, end});
            at = end;
          }
        }
      }
      for (const std::vector<bool>& kept : Choices(pieces.size())) {
        std::map<int, Bytes> written = data;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
          if (kept[i]) Apply(written[pieces[i].inode], pieces[i]);
        }
        Folder folder;
        for (const auto& [name, inode] : named) folder[name] = written[inode];
        folders.push_back(std::move(folder));
      }
    }
    return folders;
  }

  // The folder's files.
  std::optional<Handle> Open(const std::string& name) override {
    const auto it = names_.find(name);
    if (it == names_.end()) return std::nullopt;
    return NewHandle(it->second);
  }
  Handle Create(const std::string& name) override {
    if (names_.contains(name)) {
      throw state::DiskError(state::dos_error::kPathFileAccessError, name + " is there already");
    }
    const int inode = next_inode_++;
    names_[name] = inode;
    data_[inode] = {};
    steps_.push_back({Step::kCreate, name, {}, inode, 0, {}});
    return NewHandle(inode);
  }
  std::uint64_t Length(Handle file) override { return data_[handles_.at(file)].size(); }
  std::size_t Read(Handle file, std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    const Bytes& data = data_[handles_.at(file)];
    if (offset >= data.size()) return 0;
    const std::size_t got = std::min<std::size_t>(bytes.size(), data.size() - offset);
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(offset), got, bytes.begin());
    return got;
  }
  void Write(Handle file, std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    const int inode = handles_.at(file);
    Step step{Step::kWrite, {}, {}, inode, offset, Bytes(bytes.begin(), bytes.end())};
    Apply(data_[inode], step);
    steps_.push_back(std::move(step));
  }
  void Sync(Handle file) override {
    steps_.push_back({Step::kSync, {}, {}, handles_.at(file), 0, {}});
  }
  void Close(Handle file) override { handles_.erase(file); }
  void Rename(const std::string& from, const std::string& to) override {
    Step step{Step::kRename, from, to, 0, 0, {}};
    Apply(names_, step);
    steps_.push_back(std::move(step));
  }
  void Remove(const std::string& name) override {
    if (!names_.contains(name)) return;
    Step step{Step::kRemove, name, {}, 0, 0, {}};
    Apply(names_, step);
    steps_.push_back(std::move(step));
  }
  void SyncFolder() override { steps_.push_back({Step::kSyncFolder, {}, {}, 0, 0, {}}); }
  bool Exists(const std::string& name) override { return names_.contains(name); }

  static constexpr std::size_t kMostPieces = 10;

 private:
  struct Step {
    enum Kind { kCreate, kWrite, kSync, kRename, kRemove, kSyncFolder, kTold } kind;
    std::string name, to;
    int inode = 0;
    std::uint64_t offset = 0;
    Bytes bytes;
  };
  struct Piece {
    int inode;
    const Step* write;
    std::uint64_t begin, end;
  };

  static void Apply(Bytes& data, const Step& write) {
    Apply(data, Piece{write.inode, &write, write.offset, write.offset + write.bytes.size()});
  }
  static void Apply(Bytes& data, const Piece& piece) {
    if (data.size() < piece.end) data.resize(piece.end, 0);
    std::copy(
        piece.write->bytes.begin() + static_cast<std::ptrdiff_t>(piece.begin - piece.write->offset),
        piece.write->bytes.begin() + static_cast<std::ptrdiff_t>(piece.end - piece.write->offset),
        data.begin() + static_cast<std::ptrdiff_t>(piece.begin));
  }
  static void Apply(std::map<std::string, int>& names, const Step& change) {
    if (change.kind == Step::kCreate) names[change.name] = change.inode;
    if (change.kind == Step::kRemove) names.erase(change.name);
    if (change.kind == Step::kRename && names.contains(change.name)) {
      names[change.to] = names[change.name];
      names.erase(change.name);
    }
  }
  // Which pieces are kept: every combination, or for many pieces each one
  // lost alone and each prefix kept.
  static std::vector<std::vector<bool>> Choices(std::size_t pieces) {
    std::vector<std::vector<bool>> choices;
    if (pieces <= kMostPieces) {
      for (std::uint32_t mask = 0; mask < (1u << pieces); ++mask) {
        std::vector<bool> kept(pieces);
        for (std::size_t i = 0; i < pieces; ++i) kept[i] = (mask >> i) & 1u;
        choices.push_back(std::move(kept));
      }
      return choices;
    }
    for (std::size_t i = 0; i <= pieces; ++i) {
      std::vector<bool> prefix(pieces, false), one_lost(pieces, true);
      for (std::size_t j = 0; j < i; ++j) prefix[j] = true;
      if (i < pieces) one_lost[i] = false;
      choices.push_back(std::move(prefix));
      if (i < pieces) choices.push_back(std::move(one_lost));
    }
    return choices;
  }
  Bytes Initial(const std::string& name) const {
    const auto it = start_names_.find(name);
    return it == start_names_.end() ? Bytes{} : start_data_.at(it->second);
  }
  Handle NewHandle(int inode) {
    handles_[next_handle_] = inode;
    return next_handle_++;
  }

  std::map<std::string, int> names_, start_names_;
  std::map<int, Bytes> data_, start_data_;
  std::map<Handle, int> handles_;
  std::vector<Step> steps_;
  int next_inode_ = 1;
  Handle next_handle_ = 1;
};

// A drive on the power-cut disk that notes, as each write of a file
// returns, what the game has been told is saved.
class ToldDisk final : public state::Disk {
 public:
  explicit ToldDisk(PowerCutDisk& disk) : disk_(disk), folder_(disk) {}
  std::unique_ptr<state::RandomAccessFile> OpenOrCreate(const std::string& name) override {
    return std::make_unique<File>(*this, name, folder_.OpenOrCreate(name));
  }
  bool Exists(const std::string& name) override { return folder_.Exists(name); }
  void Remove(const std::string& name) override { folder_.Remove(name); }

 private:
  class File final : public state::RandomAccessFile {
   public:
    File(ToldDisk& disk, std::string name, std::unique_ptr<state::RandomAccessFile> file)
        : disk_(disk), name_(std::move(name)), file_(std::move(file)) {}
    std::uint64_t Length() override { return file_->Length(); }
    void Read(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
      file_->Read(offset, bytes);
    }
    void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
      file_->Write(offset, bytes);
      disk_.disk_.NoteTold(name_);
    }

   private:
    ToldDisk& disk_;
    std::string name_;
    std::unique_ptr<state::RandomAccessFile> file_;
  };

  PowerCutDisk& disk_;
  state::FolderDisk folder_;
};

}  // namespace korindel::testing
