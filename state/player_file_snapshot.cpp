#include "state/player_file_snapshot.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace korindel::state {
namespace fs = std::filesystem;

bool LooksLikeAPlayer(const PlayerRecord& record) {
  const std::uint8_t done = record.bytes()[10];
  const char sex = record.sex();
  return done >= '0' && done <= '5' && (sex == 'M' || sex == 'F') && record.level() >= 1 &&
         record.level() <= 5;
}

PlayerFileSnapshot ReadPlayerFileSnapshot(const fs::path& file) {
  using Kind = PlayerFileSnapshot::Kind;
  PlayerFileSnapshot snapshot;
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) return snapshot;
  if (error || status.type() != fs::file_type::regular) {
    snapshot.kind = Kind::kUnreadable;
    snapshot.problem = error ? error.message() : "it is not a file";
    return snapshot;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    snapshot.kind = Kind::kUnreadable;
    snapshot.problem = std::strerror(errno);
    return snapshot;
  }
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) {
    snapshot.kind = Kind::kUnreadable;
    snapshot.problem = "reading failed";
    return snapshot;
  }
  for (std::size_t start = 0; start + PlayerRecord::kSize <= bytes.size();
       start += PlayerRecord::kSize) {
    PlayerRecord::Bytes record{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), PlayerRecord::kSize,
                record.begin());
    snapshot.records.emplace_back(record);
  }
  snapshot.stray_bytes = bytes.size() % PlayerRecord::kSize;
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
