#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace korindel::platform {

// The game reads and writes only real files in its folders. A symbolic
// link is never followed, and a FIFO, a device or a folder in a file's
// place is turned away at once: the file is opened without waiting (a FIFO
// would wait for a writer for ever) and looked at before it is used.
struct OpenedFile {
  int fd = -1;              // open, without O_NONBLOCK, for the caller to close; -1 on failure
  int error = 0;            // the errno of the failure
  std::string reason;       // the failure in words, for a message
  bool not_a_file = false;  // a link, or something other than a regular file, in its place
};

// Opens name inside the folder open as folder_fd (AT_FDCWD for a path of
// its own) with the given open flags, O_NOFOLLOW and O_CLOEXEC added.
OpenedFile OpenRegularFile(int folder_fd, const std::string& name, int flags, unsigned mode = 0600);

// The whole of a regular file of at most most_bytes; nothing when it is
// missing, not a regular file, unreadable or longer (reason says which).
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::size_t most_bytes, std::string* reason = nullptr);

// The whole of a file a user named (on the command line): a link is
// followed and a pipe is read until its writer is done, as the user meant;
// a named pipe that nothing writes to within a second is given up.
std::optional<std::string> ReadFileAsNamed(const std::filesystem::path& path,
                                           std::size_t most_bytes, std::string* reason = nullptr);

}  // namespace korindel::platform
