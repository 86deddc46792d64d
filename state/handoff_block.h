#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "state/folder_files.h"
#include "state/handoff_bytes.h"

namespace korindel::state {

// The 16 bytes, numbered 1 to 16, that pass from one program to the next;
// byte 16 names the program to run next.
class HandoffBlock {
 public:
  static constexpr int kSize = 16;
  using Bytes = std::array<std::uint8_t, kSize>;

  HandoffBlock() = default;
  explicit HandoffBlock(const Bytes& bytes) : bytes_(bytes) {}
  virtual ~HandoffBlock() = default;

  // Byte k (0 to 255) for k from 1 to 16, else -1.
  int Read(int k) const;
  // Stores v in byte k; nothing at all for k outside 1 to 16 or v outside 0 to 255.
  void Write(int k, int v);
  // Stores all 16 bytes at once (a file block is rewritten once, not 16 times).
  void Replace(const Bytes& bytes);

  const Bytes& bytes() const { return bytes_; }

  // Makes the block last beyond this program, when it lives anywhere but
  // in memory. Called at each hand-over from one program to the next and
  // when the game ends; never throws.
  virtual void Save() {}

 protected:
  // Takes bytes as they were stored, without counting it as a change.
  void Load(const Bytes& bytes) { bytes_ = bytes; }
  virtual void Changed() {}

 private:
  Bytes bytes_{};
};

// What the toolkit's hand-off byte call does. The toolkit numbers the
// modes: 1 (kWrite) stores, 0 and any other mode read.
enum class HandoffAccess : int { kRead = 0, kWrite = 1 };

// The toolkit's access to the block, by index 0 to 15: kWrite stores the
// value in byte index + 1 (and gives 0), any other access gives that byte
// (-1 for an index outside 0 to 15).
inline int HandoffByte(HandoffBlock& block, HandoffAccess access, int index, int value) {
  if (access == HandoffAccess::kWrite) {
    block.Write(index + 1, value);
    return 0;
  }
  return block.Read(index + 1);
}

// A block kept in a 16-byte file between program runs. While a program
// runs the block lives in memory; Save (at each hand-over, and at the
// latest when the object goes) replaces the file whole (ReplaceWhole), so
// a crash or a power cut leaves the block of one hand-over or the next,
// never half of one nor a mix of two, and a hand-over costs one sync.
class HandoffFile final : public HandoffBlock {
 public:
  // Reads the file at path; a missing or short file starts as all zeros. A
  // link, pipe, device or folder in its place is never read nor waited on,
  // nor written over: the block is then kept in memory for this sitting.
  // folder_fd, when given, is the folder the file lies in, open already
  // (the locked data folder): the file is found through it, not by path.
  explicit HandoffFile(const std::filesystem::path& path, int folder_fd = -1);
  // The file named name in a folder of a test's own (a disk whose power may fail).
  HandoffFile(FolderFiles& folder, std::string name);
  ~HandoffFile() override;
  HandoffFile(const HandoffFile&) = delete;
  HandoffFile& operator=(const HandoffFile&) = delete;

  void Save() override;

  // Why the block is kept in memory only; "" when it goes to its file.
  const std::string& problem() const { return problem_; }

 private:
  void Changed() override { changed_ = true; }
  void ReadFile();
  std::unique_ptr<PosixFolderFiles> own_folder_;
  FolderFiles& folder_;
  std::string name_;
  std::string problem_;
  bool changed_ = false;
};

}  // namespace korindel::state
