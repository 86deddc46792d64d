/*
 * Does the file work of one data folder with POSIX calls and reports failures as DiskError with a
 * DOS error number. Calls that take a name reach the folder through Folder(), which opens it when
 * first needed and checks each time that its path still leads to the same place. Calls that take a
 * handle work on the descriptor from Open or Create without that check, and the caller hands it
 * back to Close. Written bytes and changed names are forced to the disk separately, by Sync and
 * SyncFolder.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "state/disk.h"
#include "state/files/regular_file.h"
#include "state/folder_files.h"
#include "state/private_file_mode.h"

namespace korindel::state {
namespace {

// The DOS error a failing system call stands for.
int DosErrorOf(int error_number) {
  // The group chosen decides what the player is offered: the chapters show a retry box for
  // kDiskNotReady but stop the game on kDiskFull, kDiskMediaError, kPermissionDenied and
  // kOutOfMemory. An error not listed becomes kDeviceIoError.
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
  // Copied first, because building the message may itself change errno.
  const int saved = errno;
  throw DiskError(DosErrorOf(saved), what + ": " + std::strerror(saved));
}

// Others may read or write a file the user owns: it is narrowed to the user
// alone. Someone else's file that others may read is not the game's to use.
void KeepPrivate(int fd, const std::string& path) {
  // The link count is checked before the mode is narrowed: fchmod acts on the file, not the name,
  // so it would change the file under its other name as well.
  struct stat status {};
  if (::fstat(fd, &status) != 0) Fail("cannot look at " + path);
  if (status.st_nlink > 1) {
    throw DiskError(dos_error::kPathFileAccessError,
                    path +
                        " has a second name (a hard link, perhaps to a file outside the data "
                        "folder): the game will not write through it (copy the file to a "
                        "name of its own)");
  }
  // Mode 0644 leaves 044 here and goes on; 0600 leaves 0 and is accepted whoever owns the file.
  if ((status.st_mode & 077) == 0) return;
  if (status.st_uid == ::geteuid()) {
    if (::fchmod(fd, kPrivateFileMode) != 0) Fail("cannot make " + path + " private");
    return;
  }
  throw DiskError(dos_error::kPermissionDenied,
                  path +
                      " belongs to another user and others may read it: the game will not keep "
                      "children's names in it (move it away, or let its owner play)");
}

}  // namespace

PosixFolderFiles::PosixFolderFiles(std::filesystem::path folder, int folder_fd)
    : folder_(std::move(folder)) {
  // The descriptor is duplicated, so the caller still owns and closes its own, and the destructor
  // closes only this copy.
  if (folder_fd >= 0) folder_fd_ = ::fcntl(folder_fd, F_DUPFD_CLOEXEC, 0);
}

PosixFolderFiles::~PosixFolderFiles() {
  if (folder_fd_ >= 0) ::close(folder_fd_);
}

int PosixFolderFiles::Folder() {
  if (folder_fd_ < 0) {
    folder_fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd_ < 0) Fail("cannot open the folder " + folder_.string());
  }
  CheckStillThere();
  return folder_fd_;
}

// An open descriptor follows its folder when that is renamed, so without this check saves would go
// on into the moved folder while the path shows another. Device and inode are compared together,
// as an inode number is unique only within one file system.
void PosixFolderFiles::CheckStillThere() {
  struct stat open_folder {};
  struct stat named {};
  if (::fstat(folder_fd_, &open_folder) == 0 && ::stat(folder_.c_str(), &named) == 0 &&
      open_folder.st_dev == named.st_dev && open_folder.st_ino == named.st_ino) {
    return;
  }
  throw DiskError(dos_error::kPathNotFound,
                  "the data folder " + folder_.string() +
                      " was moved or replaced while the game was open (a restore from a backup, "
                      "or a tool that syncs folders?): nothing more is saved in this sitting, so "
                      "that no player is lost; what was saved before is where the folder went. "
                      "Start the game again to play on the folder there now");
}

// Only a missing file gives nullopt; whatever else prevents its use throws, so a caller cannot
// take an unreadable file for an absent one and make a new one.
std::optional<FolderFiles::Handle> PosixFolderFiles::Open(const std::string& name) {
  const platform::OpenedFile opened = platform::OpenRegularFile(Folder(), name, O_RDWR);
  if (opened.fd < 0 && opened.error == ENOENT) return std::nullopt;
  if (opened.not_a_file) {
    throw DiskError(dos_error::kPathFileAccessError,
                    "cannot use " + PathOf(name) + ": " + opened.reason +
                        "; move it out of the data folder, and the game makes a file of its own");
  }
  if (opened.fd < 0) {
    // Fail reads errno, while the helper hands its error back in a field.
    errno = opened.error;
    Fail("cannot open " + PathOf(name));
  }
  // Nobody owns the descriptor until it is returned, so a refusal by KeepPrivate has to close it
  // here or it would leak.
  try {
    KeepPrivate(opened.fd, PathOf(name));
  } catch (...) {
    ::close(opened.fd);
    throw;
  }
  return opened.fd;
}

FolderFiles::Handle PosixFolderFiles::Create(const std::string& name) {
  // O_EXCL makes the test for an existing name and the creation one step: a file or link already
  // there is an error and is never opened or emptied.
  const platform::OpenedFile opened =
      platform::OpenRegularFile(Folder(), name, O_RDWR | O_CREAT | O_EXCL, kPrivateFileMode);
  if (opened.fd < 0) {
    errno = opened.error;
    if (opened.error == EEXIST) {
      throw DiskError(dos_error::kPathFileAccessError,
                      "cannot make " + PathOf(name) + ": something is in its place already");
    }
    Fail("cannot make " + PathOf(name));
  }
  return opened.fd;
}

std::uint64_t PosixFolderFiles::Length(Handle file) {
  struct stat status {};
  if (::fstat(file, &status) != 0) Fail("cannot measure a file in " + folder_.string());
  return static_cast<std::uint64_t>(status.st_size);
}

// Fewer bytes than asked for come back only at the end of the file. Asking for 36 at offset 72 of
// a 100-byte file gets 28, then 0, and returns 28.
std::size_t PosixFolderFiles::Read(Handle file, std::uint64_t offset,
                                   std::span<std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pread(file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot read a file in " + folder_.string());
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// pwrite may take only part of the bytes, so the loop goes on from where it stopped. A failure
// midway leaves the part already written in the file.
void PosixFolderFiles::Write(Handle file, std::uint64_t offset,
                             std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot write a file in " + folder_.string());
    done += static_cast<std::size_t>(n);
  }
}

void PosixFolderFiles::Sync(Handle file) {
  if (::fsync(file) != 0) Fail("cannot flush a file in " + folder_.string());
}

void PosixFolderFiles::Close(Handle file) {
  ::close(file);
}

void PosixFolderFiles::Rename(const std::string& from, const std::string& to) {
  // A file already named `to` is replaced in one step, so that name leads to either the old file
  // or the new one.
  if (::renameat(Folder(), from.c_str(), Folder(), to.c_str()) != 0) {
    Fail("cannot rename " + PathOf(from) + " to " + to);
  }
}

void PosixFolderFiles::Remove(const std::string& name) {
  // A name that is already gone counts as removed, so a removal can be repeated.
  if (::unlinkat(Folder(), name.c_str(), 0) == 0 || errno == ENOENT) return;
  if (errno == EISDIR || errno == EPERM) {
    throw DiskError(dos_error::kPathFileAccessError,
                    PathOf(name) +
                        " is a folder, where the game makes each new copy of a file before it "
                        "takes the old one's place: nothing can be saved until it is moved out "
                        "of the data folder");
  }
  Fail("cannot remove " + PathOf(name));
}

void PosixFolderFiles::SyncFolder() {
  // Some file systems cannot sync a folder (EINVAL): their names are then as
  // safe as they are going to get.
  if (::fsync(Folder()) != 0 && errno != EINVAL)
    Fail("cannot flush the folder " + folder_.string());
}

bool PosixFolderFiles::Exists(const std::string& name) {
  struct stat status {};
  // A link is not followed, so one that leads nowhere still counts as existing, in step with
  // Create, which refuses such a name.
  return ::fstatat(Folder(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace korindel::state
