#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "state/folder_files.h"

namespace korindel::state {

// The DOS error numbers the game's error trap knows by name.
namespace dos_error {
inline constexpr int kOutOfMemory = 7;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kDiskMediaError = 72;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace dos_error

// A failure of the disk, carrying the error number the game's trap shows.
class DiskError : public std::runtime_error {
 public:
  DiskError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// A file opened for random access. Every call either does all it says or
// throws DiskError.
class RandomAccessFile {
 public:
  virtual ~RandomAccessFile() = default;
  virtual std::uint64_t Length() = 0;
  // Reads bytes at the offset; past the end of the file they read as zero.
  virtual void Read(std::uint64_t offset, std::span<std::uint8_t> bytes) = 0;
  // Writes the bytes at the offset and does not return before they are on
  // the disk. Wherever the power fails, the file is then as it was before
  // the call or as it is after it.
  virtual void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
};

// The disk drive the player file lies on: a directory on this machine, or
// a test's own disk that can fail on command.
class Disk {
 public:
  virtual ~Disk() = default;
  // Opens the file, creating it empty when there is none.
  virtual std::unique_ptr<RandomAccessFile> OpenOrCreate(const std::string& name) = 0;
  virtual bool Exists(const std::string& name) = 0;
  virtual void Remove(const std::string& name) = 0;
};

// A folder as the drive. A file is read where it lies and every write
// replaces it whole (ReplaceWhole), so a record is old or new after a power
// cut, and a full disk leaves the file as it was.
class FolderDisk final : public Disk {
 public:
  explicit FolderDisk(FolderFiles& folder) : folder_(folder) {}
  std::unique_ptr<RandomAccessFile> OpenOrCreate(const std::string& name) override;
  bool Exists(const std::string& name) override { return folder_.Exists(name); }
  void Remove(const std::string& name) override;

 private:
  FolderFiles& folder_;
};

// A directory of this machine's file system as the drive.
class DirectoryDisk final : public Disk {
 public:
  // folder_fd, when given, is the directory open already (the locked data folder).
  explicit DirectoryDisk(std::filesystem::path directory, int folder_fd = -1)
      : folder_(std::move(directory), folder_fd), disk_(folder_) {}
  std::unique_ptr<RandomAccessFile> OpenOrCreate(const std::string& name) override {
    return disk_.OpenOrCreate(name);
  }
  bool Exists(const std::string& name) override { return disk_.Exists(name); }
  void Remove(const std::string& name) override { disk_.Remove(name); }

 private:
  PosixFolderFiles folder_;
  FolderDisk disk_;
};

}  // namespace korindel::state
