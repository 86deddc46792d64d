#include "state/player_file.h"

#include <algorithm>
#include <string>

namespace korindel::state {
namespace {

std::uint64_t OffsetOf(int record_number) {
  // Records count from 1: a number below that names no place in the file.
  if (record_number < 1) {
    throw DiskError(dos_error::kBadRecordNumber,
                    "korindel.dat has no record " + std::to_string(record_number));
  }
  return static_cast<std::uint64_t>(record_number - 1) * PlayerRecord::kSize;
}

}  // namespace

int PlayerFile::Count() {
  const std::uint64_t records = file_->Length() / PlayerRecord::kSize;
  return static_cast<int>(std::min<std::uint64_t>(records, kMostRecords));
}

std::optional<int> PlayerFile::FindByName(std::string_view typed) {
  if (TrimmedName(typed).empty()) return std::nullopt;
  const int count = Count();
  for (int k = 1; k <= count; ++k) {
    if (SamePlayerName(Read(k).player_name(), typed)) return k;
  }
  return std::nullopt;
}

PlayerRecord PlayerFile::Read(int record_number) {
  PlayerRecord::Bytes bytes{};
  file_->Read(OffsetOf(record_number), bytes);
  return PlayerRecord(bytes);
}

void PlayerFile::Write(int record_number, const PlayerRecord& record) {
  // Record numbers are 16-bit: a full file takes no more players, and says so.
  if (record_number > kMostRecords) {
    throw DiskError(dos_error::kDiskFull, "korindel.dat holds no more players");
  }
  file_->Write(OffsetOf(record_number), record.bytes());
}

}  // namespace korindel::state
