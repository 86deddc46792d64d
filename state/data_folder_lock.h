#pragma once

#include <filesystem>
#include <string>

namespace korindel::state {

// One sitting per data folder. The kernel's lock on the folder itself, held
// for as long as this object lives: it goes with the process that held it,
// so a sitting that was killed never leaves a lock behind, and no file in
// the folder says "locked".
class DataFolderLock {
 public:
  enum class Outcome {
    kHeld,            // this sitting has the folder to itself
    kTakenElsewhere,  // another sitting (window or script) has the folder
    kUnavailable,     // the folder's file system keeps no locks: no sitting plays on it
    kFailed,          // the folder cannot be opened at all
  };

  // The call that takes the lock: the kernel's flock (a test gives one that fails).
  using LockCall = int (*)(int fd, int operation);

  // Tries once for the lock on folder and never waits for it.
  explicit DataFolderLock(const std::filesystem::path& folder, LockCall lock = nullptr);
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  // The folder as it was opened and locked (-1 for kFailed): every file of
  // the sitting is opened through it, never by the folder's path again.
  int folder_fd() const { return fd_; }
  // What went wrong, for kUnavailable and kFailed.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::kFailed;
  std::string problem_;
};

}  // namespace korindel::state
