#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace korindel::state {

// The files of one folder, one call for each thing the disk is asked to
// do, so that a test can stand in for the disk under the game (and cut
// its power between any two calls). Every call does all it says or throws
// DiskError.
class FolderFiles {
 public:
  using Handle = int;
  virtual ~FolderFiles() = default;

  // An existing file, open for reading and writing; nothing when there is none.
  virtual std::optional<Handle> Open(const std::string& name) = 0;
  // A new empty file; fails when the name is taken already.
  virtual Handle Create(const std::string& name) = 0;
  virtual std::uint64_t Length(Handle file) = 0;
  // Reads at the offset; gives how many bytes there were, fewer at the end.
  virtual std::size_t Read(Handle file, std::uint64_t offset, std::span<std::uint8_t> bytes) = 0;
  virtual void Write(Handle file, std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
  // Does not return before the file's bytes are on the disk.
  virtual void Sync(Handle file) = 0;
  virtual void Close(Handle file) = 0;
  // Gives the file a new name in one step, over any file of that name.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // A name that is not there is no failure.
  virtual void Remove(const std::string& name) = 0;
  // Does not return before the folder's names (made, renamed, removed) are on the disk.
  virtual void SyncFolder() = 0;
  virtual bool Exists(const std::string& name) = 0;
};

// A folder of this machine's file system. Only real files inside it are
// used: links are not followed, a pipe, device or folder in a file's place
// is refused at once, new files are made exclusively and for the user
// alone. A file that others may read is narrowed to the user's alone when
// the user owns it, and refused when someone else does; a file with a
// second name (a hard link, perhaps from outside the folder) is refused.
// Every file is opened through the folder opened once (the locked data
// folder when folder_fd is given), and each call first checks that the
// folder's path still leads to it: a folder moved or replaced under the
// game (a restore from a backup, a sync tool) fails the call, so nothing is
// saved where nobody will look and no other sitting's folder is written.
class PosixFolderFiles final : public FolderFiles {
 public:
  explicit PosixFolderFiles(std::filesystem::path folder, int folder_fd = -1);
  ~PosixFolderFiles() override;
  PosixFolderFiles(const PosixFolderFiles&) = delete;
  PosixFolderFiles& operator=(const PosixFolderFiles&) = delete;

  std::optional<Handle> Open(const std::string& name) override;
  Handle Create(const std::string& name) override;
  std::uint64_t Length(Handle file) override;
  std::size_t Read(Handle file, std::uint64_t offset, std::span<std::uint8_t> bytes) override;
  void Write(Handle file, std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
  void Sync(Handle file) override;
  void Close(Handle file) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) override;
  void SyncFolder() override;
  bool Exists(const std::string& name) override;

 private:
  // The folder, opened at the first call (a missing folder fails then, not before).
  int Folder();
  // Throws DiskError when the folder's path no longer leads to the folder open.
  void CheckStillThere();
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
  int folder_fd_ = -1;
};

// Replaces the file whole with bytes, so that wherever the power fails the
// disk holds the old file or the new one, never a mix: the bytes go to a
// new file that is synced, renamed over the old one, and the folder is
// synced. When that fails (a full disk) the old file is left as it was and
// no new file stays behind. Gives the new file, open.
// A copy of what the game can make again (a help file from the installed
// one) is replaced the same way but without a sync (kLeftToTheDisk): a
// power cut may lose it, and the next sitting sees that and copies again.
enum class Syncing { kEachStep, kLeftToTheDisk };
FolderFiles::Handle ReplaceWhole(FolderFiles& folder, const std::string& name,
                                 std::span<const std::uint8_t> bytes,
                                 Syncing syncing = Syncing::kEachStep);

// Where a file is made before it replaces name.
std::string NewFileName(const std::string& name);

}  // namespace korindel::state
