/*
 * Reads and writes named files in a directory through POSIX calls, reporting failures as DiskError
 * with a DOS number. Opening gives a PosixFile that owns its descriptor until destroyed. Its reads
 * and writes carry their own offset, so they neither use nor move a file position. Fail takes the
 * cause from errno, so it has to follow the failing call directly.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "state/disk.h"
#include "state/private_file_mode.h"

namespace korindel::state {
namespace {

// The DOS error a failing system call stands for.
int DosErrorOf(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return dos_error::kDiskFull;
    case EMFILE:
    case ENFILE:
      return dos_error::kTooManyFiles;
    case EIO:
      return dos_error::kDiskMediaError;
    case ENOMEM:
      return dos_error::kOutOfMemory;
    case EAGAIN:
    case ETIMEDOUT:
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case EBUSY:
      return dos_error::kDiskNotReady;
    case EACCES:
    case EPERM:
    case EROFS:
      return dos_error::kPermissionDenied;
    case ENOENT:
    case ENOTDIR:
      return dos_error::kPathNotFound;
    default:
      return dos_error::kDeviceIoError;
  }
}

[[noreturn]] void Fail(const std::string& what) {
  // Kept in a local because building the message may itself change errno.
  const int saved = errno;
  throw DiskError(DosErrorOf(saved), what + ": " + std::strerror(saved));
}

class PosixFile final : public RandomAccessFile {
 public:
  PosixFile(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  ~PosixFile() override { ::close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  std::uint64_t Length() override {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) Fail("cannot measure " + name_);
    return static_cast<std::uint64_t>(status.st_size);
  }

  void Read(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    std::size_t done = 0;
    // pread may give fewer bytes than asked: with 36 asked and 20 given, the next turn asks for 16
    // at offset + 20.
    while (done < bytes.size()) {
      const ssize_t n =
          ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail("cannot read " + name_);
      // Zero bytes mean the end of the file, not a failure; the memset below blanks what is left,
      // so the caller never sees its buffer's old content.
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    std::memset(bytes.data() + done, 0, bytes.size() - done);
  }

  void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail("cannot write " + name_);
      done += static_cast<std::size_t>(n);
    }
    // pwrite may leave the bytes in the system's cache; fsync is what waits for the disk, and it
    // can fail after every pwrite succeeded.
    if (::fsync(fd_) != 0) Fail("cannot flush " + name_);
  }

 private:
  int fd_;
  std::string name_;
};

}  // namespace

std::unique_ptr<RandomAccessFile> DirectoryDisk::OpenOrCreate(const std::string& name) {
  const std::filesystem::path path = directory_ / name;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateFileMode);
  if (fd < 0) Fail("cannot open " + path.string());
  return std::make_unique<PosixFile>(fd, path.string());
}

bool DirectoryDisk::Exists(const std::string& name) {
  std::error_code error;
  // With the error argument a failed lookup does not throw; it answers false, like a missing file.
  return std::filesystem::exists(directory_ / name, error);
}

void DirectoryDisk::Remove(const std::string& name) {
  const std::filesystem::path path = directory_ / name;
  // A file that is already gone counts as removed.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot remove " + path.string());
}

}  // namespace korindel::state
