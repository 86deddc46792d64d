#include "state/files/regular_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace korindel::platform {
namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// Reads what is left of the open file and closes it; nothing when a read
// fails or there is more than most_bytes. A pipe opened without waiting is
// read as it fills: no writer at all reads as its end at once.
std::optional<std::string> ReadToTheEnd(int fd, const std::filesystem::path& path,
                                        std::size_t most_bytes, std::string* reason) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) {
      pollfd waiting{fd, POLLIN, 0};
      ::poll(&waiting, 1, -1);
      continue;
    }
    if (got < 0) {
      if (reason) *reason = path.string() + ": " + std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > most_bytes) {
      if (reason)
        *reason = path.string() + " is longer than " + std::to_string(most_bytes) +
                  " bytes, the most the game reads of it";
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return text;
}

// A named pipe is read once something writes to it; when nothing has
// come within a second, nobody is going to write (the file is closed).
bool WriterCame(int fd, const std::filesystem::path& path, std::string* reason) {
  constexpr int kWriterWait_ms = 1000;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) return true;
  pollfd waiting{fd, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&waiting, 1, kWriterWait_ms);
  } while (ready < 0 && errno == EINTR);
  if (ready > 0) return true;
  if (reason) {
    *reason = path.string() +
              " is a pipe that nobody writes to (nothing came in a second): start what writes "
              "it first";
  }
  ::close(fd);
  return false;
}

// A file longer than most_bytes is refused before a byte of it is read,
// with its length (a sparse file of gigabytes costs nothing to refuse).
bool LongerThan(int fd, const std::filesystem::path& path, std::size_t most_bytes,
                std::string* reason) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (static_cast<std::uint64_t>(status.st_size) <= most_bytes) return false;
  if (reason) {
    *reason = path.string() + " is " + std::to_string(status.st_size) + " bytes long, more than " +
              std::to_string(most_bytes) + ", the most the game reads of it";
  }
  ::close(fd);
  return true;
}

}  // namespace

OpenedFile OpenRegularFile(int folder_fd, const std::string& name, int flags, unsigned mode) {
  OpenedFile opened;
  int fd = -1;
  do {
    fd = ::openat(folder_fd, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK,
                  static_cast<mode_t>(mode));
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    opened.error = errno;
    opened.not_a_file = errno == ELOOP || errno == EISDIR || errno == ENXIO;
    opened.reason = errno == ELOOP ? name + " is a symbolic link, which the game does not follow"
                                   : name + ": " + std::strerror(errno);
    return opened;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    opened.error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    opened.not_a_file = true;
    opened.reason = name + " is " + KindOf(status.st_mode) + ", not a file the game can use";
    ::close(fd);
    return opened;
  }
  // A regular file never waits; reads and writes go back to the ordinary kind.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  opened.fd = fd;
  return opened;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::size_t most_bytes, std::string* reason) {
  const OpenedFile opened = OpenRegularFile(AT_FDCWD, path.string(), O_RDONLY);
  if (opened.fd < 0) {
    if (reason) *reason = opened.reason;
    return std::nullopt;
  }
  if (LongerThan(opened.fd, path, most_bytes, reason)) return std::nullopt;
  return ReadToTheEnd(opened.fd, path, most_bytes, reason);
}

std::optional<std::string> ReadFileAsNamed(const std::filesystem::path& path,
                                           std::size_t most_bytes, std::string* reason) {
  // Opened without waiting: a named pipe nobody writes to is not waited
  // on for ever.
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (reason) *reason = path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (LongerThan(fd, path, most_bytes, reason)) return std::nullopt;
  if (!WriterCame(fd, path, reason)) return std::nullopt;
  return ReadToTheEnd(fd, path, most_bytes, reason);
}

}  // namespace korindel::platform
