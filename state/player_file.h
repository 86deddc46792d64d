#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "state/disk.h"
#include "state/player_record.h"

namespace korindel::state {

// korindel.dat: every player who ever signed in, 36 bytes a record, no
// header; record k (from 1) at offset (k − 1) × 36. Records are only ever
// added or replaced whole, each write on the disk before it returns.
class PlayerFile {
 public:
  static constexpr const char* kFileName = "korindel.dat";
  static constexpr int kMostRecords = 32767;
  // Longer than any player file the game writes: every record and a torn tail.
  static constexpr std::uint64_t kMostBytes =
      static_cast<std::uint64_t>(kMostRecords + 1) * PlayerRecord::kSize;

  // Opens the file, creating it empty when there is none (DiskError on failure).
  explicit PlayerFile(Disk& disk) : file_(disk.OpenOrCreate(kFileName)) {}

  // File length ÷ 36, any remainder dropped.
  int Count();
  // No byte at all: a file the open has just made.
  bool Empty() { return file_->Length() == 0; }
  // The first record, in order, whose name is the typed name (case-blind,
  // blanks trimmed); a name that only sits inside another finds nothing.
  std::optional<int> FindByName(std::string_view typed);
  PlayerRecord Read(int record_number);
  // Writes the record at its number; at Count() + 1 it appends.
  void Write(int record_number, const PlayerRecord& record);

 private:
  std::unique_ptr<RandomAccessFile> file_;
};

}  // namespace korindel::state
