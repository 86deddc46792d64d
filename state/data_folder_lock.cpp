/*
 * Keeps a second game off a data folder by holding an exclusive lock on the folder itself for as
 * long as the object lives; the constructor never throws for a failed lock but records an outcome.
 */
#include "state/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korindel::state {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, LockCall lock) {
  if (lock == nullptr) lock = ::flock;
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    problem_ = "cannot open the data folder " + folder.string() + ": " + std::strerror(errno);
    return;
  }
  int result = 0;
  do {
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting; a call cut
    // short by a signal (EINTR) is tried again.
    result = lock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    outcome_ = Outcome::kHeld;
  } else if (errno == EWOULDBLOCK) {
    outcome_ = Outcome::kTakenElsewhere;
  } else {
    outcome_ = Outcome::kUnavailable;
    problem_ = "the data folder " + folder.string() + " cannot be locked (" + std::strerror(errno) +
               "), so two games on it could write over each other's players: the game does "
               "not play on it. Give it a folder on this computer's own disk with --dir";
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the folder lets its lock go
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(other.fd_), outcome_(other.outcome_), problem_(std::move(other.problem_)) {
  // Without this the moved-from object's destructor would close the descriptor and drop the new
  // owner's lock.
  other.fd_ = -1;
}

}  // namespace korindel::state
