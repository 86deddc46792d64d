/*
 * Serves files of one folder for random access, turning even a small write into a replacement of
 * the whole file. An opened file holds one handle: reading goes straight through it, while writing
 * loads the old content into memory, patches it and hands it to ReplaceWhole. That builds a second
 * file under a temporary name, syncs it and renames it over the old one. The handle it returns
 * then takes the place of the old one.
 */
#include <vector>

#include "state/disk.h"
#include "state/folder_files.h"
#include "state/player_file.h"
#include "state/player_record.h"

namespace korindel::state {
namespace {

constexpr std::uint64_t kMostFileBytes = PlayerFile::kMostBytes;

// A file of the folder, read where it lies; each write replaces it whole.
class WholeFile final : public RandomAccessFile {
 public:
  WholeFile(FolderFiles& folder, std::string name, FolderFiles::Handle file)
      : folder_(folder), name_(std::move(name)), file_(file) {}
  ~WholeFile() override { folder_.Close(file_); }
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  std::uint64_t Length() override { return folder_.Length(file_); }

  void Read(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    const std::size_t got = folder_.Read(file_, offset, bytes);
    // The folder's Read gives a short count at the end of the file, so the rest of the buffer is
    // zeroed here.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(got), bytes.end(), 0);
  }

  void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    const std::uint64_t length = Length();
    if (length > kMostFileBytes || offset + bytes.size() > kMostFileBytes) {
      throw DiskError(dos_error::kDiskFull, name_ + " is longer than a player file can be");
    }
    // Bytes past the old end start as zero: 50 bytes at offset 120 of a 100-byte file make 170,
    // with 100 to 119 zero.
    std::vector<std::uint8_t> whole(std::max<std::uint64_t>(length, offset + bytes.size()), 0);
    folder_.Read(file_, 0, std::span(whole).first(length));
    std::copy(bytes.begin(), bytes.end(), whole.begin() + static_cast<std::ptrdiff_t>(offset));
    const FolderFiles::Handle replaced = ReplaceWhole(folder_, name_, whole);
    // Closed only once the replacement has succeeded; if that throws, file_ is still an open
    // handle on the old content.
    folder_.Close(file_);
    file_ = replaced;
  }

 private:
  FolderFiles& folder_;
  std::string name_;
  FolderFiles::Handle file_;
};

}  // namespace

std::unique_ptr<RandomAccessFile> FolderDisk::OpenOrCreate(const std::string& name) {
  std::optional<FolderFiles::Handle> file = folder_.Open(name);
  // An empty file the power takes away again is no file: the same to the
  // game, so it costs no sync.
  if (!file) file = folder_.Create(name);
  // From here the object owns the handle, so the throw below closes it.
  auto whole = std::make_unique<WholeFile>(folder_, name, *file);
  const std::uint64_t length = whole->Length();
  if (length > kMostFileBytes) {
    throw DiskError(dos_error::kPathFileAccessError,
                    name + " is " + std::to_string(length) +
                        " bytes long, longer than any player file (" +
                        std::to_string(kMostFileBytes) +
                        " bytes at most): it is not the game's player file. Move it out of the "
                        "data folder, and the game starts a new one");
  }
  return whole;
}

void FolderDisk::Remove(const std::string& name) {
  folder_.Remove(name);
  folder_.SyncFolder();
}

std::string NewFileName(const std::string& name) {
  return name + ".new";
}

FolderFiles::Handle ReplaceWhole(FolderFiles& folder, const std::string& name,
                                 std::span<const std::uint8_t> bytes, Syncing syncing) {
  const bool sync = syncing == Syncing::kEachStep;
  const std::string temporary = NewFileName(name);
  folder.Remove(temporary);  // left by a sitting that was cut short
  const FolderFiles::Handle file = folder.Create(temporary);
  try {
    folder.Write(file, 0, bytes);
    // The bytes must be on the disk before the rename, or a power cut could leave the name on a
    // file with missing content.
    if (sync) folder.Sync(file);
    folder.Rename(temporary, name);
    if (sync) folder.SyncFolder();
  } catch (...) {
    folder.Close(file);
    try {
      folder.Remove(temporary);
    } catch (const DiskError&) {
      // The first failure is the one to report.
    }
    throw;
  }
  return file;
}

}  // namespace korindel::state
