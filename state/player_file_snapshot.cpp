/*
 * Reads a player file once, for reading only, and sorts it into a kind, its whole records and the
 * bytes left over. ReadPlayerFileSnapshot settles a missing path itself and has ReadPlainFile
 * fetch the rest, bounded by the length the game's own file can reach. It then cuts the bytes into
 * records and asks LooksLikeAPlayer about them to choose the kind.
 */
#include "state/player_file_snapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "state/player_file.h"

namespace korindel::state {
namespace fs = std::filesystem;

bool LooksLikeAPlayer(const PlayerRecord& record) {
  // The raw byte is tested because chapters_done() gives 0 for a blank or stray byte too, which
  // would let a record of spaces pass this check.
  const std::uint8_t done = record.bytes()[10];
  const char sex = record.sex();
  return !TrimmedName(record.player_name()).empty() && done >= '0' && done <= '5' &&
         (sex == 'M' || sex == 'F') && record.level() >= 1 && record.level() <= 5;
}

namespace {

// The file's bytes, opened as the game opens it: a link is not followed and
// anything but a plain file (a pipe, a device) is refused without blocking.
std::optional<std::vector<char>> ReadPlainFile(const fs::path& file, std::string& problem) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = errno == ELOOP ? "it is a link, not the game's own file" : std::strerror(errno);
    return std::nullopt;
  }
  struct stat status {};
  std::optional<std::vector<char>> bytes;
  if (::fstat(fd, &status) != 0) {
    problem = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    problem = "it is not a file";
  } else if (static_cast<std::uint64_t>(status.st_size) > PlayerFile::kMostBytes) {
    // Refused by its length alone: a sparse file of gigabytes is never read.
    problem = "it is " + std::to_string(status.st_size) + " bytes long, longer than any player " +
              "file (" + std::to_string(PlayerFile::kMostBytes) +
              " bytes at most): it is not the game's player file";
  } else {
    bytes.emplace();
    char buffer[4096];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        problem = "reading failed";
        bytes.reset();
        break;
      }
      if (got == 0) break;
      bytes->insert(bytes->end(), buffer, buffer + got);
      // The length is checked again after each read, since the file may grow after fstat. The
      // bytes held pass the limit by one buffer at most.
      if (bytes->size() > PlayerFile::kMostBytes) {
        problem = "it grew longer than any player file while it was read";
        bytes.reset();
        break;
      }
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace

PlayerFileSnapshot ReadPlayerFileSnapshot(const fs::path& file) {
  using Kind = PlayerFileSnapshot::Kind;
  PlayerFileSnapshot snapshot;
  std::error_code error;
  // The link itself is looked at, not its target: a link to nowhere is not reported as missing but
  // goes on to ReadPlainFile and ends as kUnreadable.
  if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return snapshot;
  const std::optional<std::vector<char>> read = ReadPlainFile(file, snapshot.problem);
  if (!read) {
    snapshot.kind = Kind::kUnreadable;
    return snapshot;
  }
  const std::vector<char>& bytes = *read;
  // For 80 bytes, records start at 0 and 36; a third would need 108, so 8 bytes stay stray.
  for (std::size_t start = 0; start + PlayerRecord::kSize <= bytes.size();
       start += PlayerRecord::kSize) {
    PlayerRecord::Bytes record{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), PlayerRecord::kSize,
                record.begin());
    snapshot.records.emplace_back(record);
  }
  snapshot.stray_bytes = bytes.size() % PlayerRecord::kSize;
  // This comes first because none_of is true of an empty list: a file of no byte would otherwise
  // be called kNotPlayerFile, as one of 20 bytes is.
  if (bytes.empty()) {
    snapshot.kind = Kind::kEmpty;
  } else if (std::none_of(snapshot.records.begin(), snapshot.records.end(), LooksLikeAPlayer)) {
    snapshot.kind = Kind::kNotPlayerFile;
  } else {
    snapshot.kind = Kind::kPlayers;
  }
  return snapshot;
}

}  // namespace korindel::state
