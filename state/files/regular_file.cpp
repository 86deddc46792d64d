#include "state/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
// fails or there is more than most_bytes.
std::optional<std::string> ReadToTheEnd(int fd, const std::filesystem::path& path,
                                        std::size_t most_bytes, std::string* reason) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      if (reason) *reason = path.string() + ": " + std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > most_bytes) {
      if (reason) *reason = path.string() + " is longer than the game reads";
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return text;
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
  return ReadToTheEnd(opened.fd, path, most_bytes, reason);
}

std::optional<std::string> ReadFileAsNamed(const std::filesystem::path& path,
                                           std::size_t most_bytes, std::string* reason) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (reason) *reason = path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return ReadToTheEnd(fd, path, most_bytes, reason);
}

}  // namespace korindel::platform
