/*
 * Keeps sixteen bytes in memory and, for the file-backed kind, loads them once at construction and
 * writes them back on Save if something changed. Write and Replace both report through Changed,
 * which sets the flag Save looks at. A failure while reading is remembered in problem_ and stops
 * later saves.
 */
#include "state/handoff_block.h"

#include "state/disk.h"

namespace korindel::state {

int HandoffBlock::Read(int k) const {
  if (k < 1 || k > kSize) return -1;
  return bytes_[static_cast<std::size_t>(k - 1)];
}

void HandoffBlock::Write(int k, int v) {
  if (k < 1 || k > kSize || v < 0 || v > 255) return;
  bytes_[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(v);
  Changed();
}

void HandoffBlock::Replace(const Bytes& bytes) {
  bytes_ = bytes;
  Changed();
}

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

HandoffFile::HandoffFile(const std::filesystem::path& path, int folder_fd)
    : own_folder_(std::make_unique<PosixFolderFiles>(FolderOf(path), folder_fd)),
      folder_(*own_folder_),
      name_(path.filename().string()) {
  ReadFile();
}

HandoffFile::HandoffFile(FolderFiles& folder, std::string name)
    : folder_(folder), name_(std::move(name)) {
  ReadFile();
}

void HandoffFile::ReadFile() {
  std::optional<FolderFiles::Handle> file;
  try {
    file = folder_.Open(name_);
    if (!file) return;
    Bytes bytes{};
    const std::size_t got = folder_.Read(*file, 0, bytes);
    // A file longer than 16 bytes still passes: only its first 16 are read.
    if (got == kSize) Load(bytes);
  } catch (const DiskError& error) {
    problem_ = error.what();
  }
  if (file) folder_.Close(*file);
}

HandoffFile::~HandoffFile() {
  Save();
}

void HandoffFile::Save() {
  if (!changed_ || !problem_.empty()) return;
  // Cleared before the attempt, so a failed save is tried again only after another change.
  changed_ = false;
  try {
    folder_.Close(ReplaceWhole(folder_, name_, bytes()));
  } catch (const DiskError&) {
    // The block still holds for this sitting; nothing half-made is left.
  }
}

}  // namespace korindel::state
