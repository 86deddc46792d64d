/*
 * Keeps each player's left chapter as a file, written under a new name until the first good Flush
 * renames it. Begin opens that file, Append gathers text in memory, and Flush writes it after the
 * bytes already kept, so an earlier chapter stays readable until the rename. The state in writing_
 * decides whether Append and Flush act, and a caught DiskError leaves its text in problem_.
 */
#include "driver/folder_left_chapters.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>

#include "driver/left_chapter.h"
#include "state/disk.h"

namespace korindel::driver {
namespace {

// The names of the regular files in the folder (no link, no folder), read
// through the folder open, not by its path again.
std::vector<std::string> NamesIn(const std::filesystem::path& folder, int folder_fd) {
  // Opening "." gives a descriptor with its own reading position, which closedir can close while
  // folder_fd stays open.
  const int fd = folder_fd >= 0 ? ::openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = fd >= 0 ? ::fdopendir(fd) : nullptr;
  if (entries == nullptr) {
    // Saved first, since close may change errno. The descriptor is closed here only because
    // fdopendir did not take it over.
    const int saved = errno;
    if (fd >= 0) ::close(fd);
    throw state::DiskError(
        state::dos_error::kPathNotFound,
        "cannot list the folder " + folder.string() + ": " + std::strerror(saved));
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(entries)) {
    struct stat status {};
    // Some file systems give no type in the entry. The file is then asked for its status without
    // following a link, so a link to a regular file is still left out.
    const bool regular = entry->d_type == DT_REG || (entry->d_type == DT_UNKNOWN &&
                                                     ::fstatat(::dirfd(entries), entry->d_name,
                                                               &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                                                     S_ISREG(status.st_mode));
    if (regular) names.emplace_back(entry->d_name);
  }
  ::closedir(entries);
  return names;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// files_ refers to what own_files_ holds, so own_files_ must be declared before it in the class.
FolderLeftChapters::FolderLeftChapters(const std::filesystem::path& folder, int folder_fd)
    : own_files_(std::make_unique<state::PosixFolderFiles>(folder, folder_fd)),
      files_(*own_files_),
      names_([folder, folder_fd] { return NamesIn(folder, folder_fd); }) {}

// The caller keeps files, which must outlive this object: the destructor may still close a handle
// through it.
FolderLeftChapters::FolderLeftChapters(state::FolderFiles& files, Names names)
    : files_(files), names_(std::move(names)) {}

FolderLeftChapters::~FolderLeftChapters() {
  CloseBegun();
}

// Text not yet flushed is dropped, also when the destructor calls this, so a caller that wants the
// last of it must Flush first.
void FolderLeftChapters::CloseBegun() {
  if (file_) files_.Close(*file_);
  file_.reset();
  writing_ = Writing::kNothing;
  unkept_.clear();
}

std::optional<std::string> FolderLeftChapters::Read(std::string_view player) {
  problem_.clear();
  if (!IsLeftChapterPlayer(player)) {
    problem_ = NotALeftChapterPlayer(player);
    return std::nullopt;
  }
  const std::string name = LeftChapterFileName(player);
  std::optional<state::FolderFiles::Handle> file;
  try {
    file = files_.Open(name);
    // No file is no problem: problem_ stays empty, which tells this apart from a failed read.
    if (!file) return std::nullopt;
    const std::uint64_t length = files_.Length(*file);
    // Checked before the text is allocated, so an oversized file costs no memory.
    if (length > kMostBytes) {
      problem_ = name + " is " + std::to_string(length) + " bytes long, more than the " +
                 std::to_string(kMostBytes) +
                 " bytes of any chapter the game keeps: it is not one the game wrote";
      files_.Close(*file);
      return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    const std::size_t got =
        files_.Read(*file, 0, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
    // A read that gives fewer bytes than the length leaves no zero bytes at the end.
    text.resize(got);
    files_.Close(*file);
    return text;
  } catch (const state::DiskError& error) {
    if (file) files_.Close(*file);
    problem_ = error.what();
    return std::nullopt;
  }
}

void FolderLeftChapters::Begin(std::string_view player, std::string_view head) {
  CloseBegun();
  problem_.clear();
  player_ = std::string(player);
  named_ = false;
  name_synced_ = false;
  kept_bytes_ = 0;
  if (!IsLeftChapterPlayer(player)) {
    problem_ = NotALeftChapterPlayer(player);
    writing_ = Writing::kStopped;
    return;
  }
  try {
    const std::string fresh = state::NewFileName(LeftChapterFileName(player));
    files_.Remove(fresh);  // left by a sitting cut short before its first Flush
    file_ = files_.Create(fresh);
  } catch (const state::DiskError& error) {
    problem_ = error.what();
    writing_ = Writing::kStopped;
    return;
  }
  writing_ = Writing::kOn;
  // The head waits in memory like all later text and counts toward the limit. Nothing is in the
  // file until the first Flush.
  Append(head);
}

void FolderLeftChapters::Append(std::string_view more) {
  if (writing_ != Writing::kOn) return;
  // Written and waiting bytes count together. A chapter of exactly kMostBytes is still kept, and
  // Read accepts that length too.
  if (kept_bytes_ + unkept_.size() + more.size() > kMostBytes) {
    GiveUp();
    return;
  }
  unkept_ += more;
}

void FolderLeftChapters::GiveUp() {
  const std::string player = player_;
  // This sets writing_ to kNothing through CloseBegun, so kStopped must be set afterwards, or
  // Flush would answer true for a chapter that was given up.
  Remove(player);
  if (problem_.empty()) {
    problem_ = LeftChapterTooLong();
  }
  writing_ = Writing::kStopped;
}

bool FolderLeftChapters::Flush() {
  if (writing_ == Writing::kNothing) return true;
  if (writing_ == Writing::kStopped) return false;
  const std::string name = LeftChapterFileName(player_);
  try {
    // A failed Flush is tried again whole at the next one: the same bytes
    // at the same place.
    if (!unkept_.empty()) {
      files_.Write(*file_, kept_bytes_, BytesOf(unkept_));
      files_.Sync(*file_);
    }
    // The rename comes after the text is synced, so the final name does not replace an earlier
    // chapter with unsynced text. named_ and name_synced_ are separate: if only SyncFolder fails,
    // the next Flush must not rename a new name that is already gone.
    if (!named_) {
      files_.Rename(state::NewFileName(name), name);
      named_ = true;
    }
    if (!name_synced_) {
      files_.SyncFolder();
      name_synced_ = true;
    }
  } catch (const state::DiskError& error) {
    problem_ = error.what();
    return false;
  }
  // Moved on only when every step has worked. With 100 bytes kept and 20 waiting, a failure leaves
  // both numbers as they are, and success makes them 120 and 0.
  kept_bytes_ += unkept_.size();
  unkept_.clear();
  return true;
}

void FolderLeftChapters::Remove(std::string_view player) {
  if (!IsLeftChapterPlayer(player)) return;  // no such file can be kept
  // Ends the recording if it is this player's, so no later Flush writes to the removed file.
  // Another player's recording goes on.
  if (writing_ != Writing::kNothing && player_ == player) CloseBegun();
  const std::string name = LeftChapterFileName(player);
  try {
    files_.Remove(state::NewFileName(name));
    files_.Remove(name);
    files_.SyncFolder();
  } catch (const state::DiskError& error) {
    problem_ = error.what();
  }
}

// An empty list can mean no chapters or a folder that could not be listed; the second leaves its
// reason in problem_.
std::vector<std::string> FolderLeftChapters::Players() {
  try {
    return PlayersOfLeftChapterFiles(names_());
  } catch (const state::DiskError& error) {
    problem_ = error.what();
    return {};
  }
}

}  // namespace korindel::driver
