/*
 * Judges whether raw bytes can be a player file, giving the reason against it or an empty string
 * when nothing is wrong. Size is checked first, so the loop copies only whole records, and the
 * first bad record ends it.
 */
#include "state/player_file_check.h"

#include <algorithm>

#include "state/player_record.h"

namespace korindel::state {
namespace {

constexpr std::size_t kMostRecords = 32767;

// A name needs one character that is not a blank and no control characters; blanks alone fail.
// Chapter is compared as a digit character, level as a number.
bool IsPlayersRecord(const PlayerRecord& record) {
  const auto& bytes = record.bytes();
  const auto name_end = bytes.begin() + PlayerRecord::kNameWidth;
  const bool has_name =
      std::any_of(bytes.begin(), name_end, [](std::uint8_t c) { return c != ' '; }) &&
      std::none_of(bytes.begin(), name_end, [](std::uint8_t c) { return c < ' ' || c == 127; });
  const std::uint8_t chapter = bytes[10];
  return has_name && chapter >= '0' && chapter <= '5' && record.level() >= 1 &&
         record.level() <= 5 && (record.sex() == 'M' || record.sex() == 'F');
}

}  // namespace

std::string PlayerFileProblem(std::span<const std::uint8_t> bytes) {
  const std::string not_players = "This is not a player file: ";
  // Tested apart because 0 % 36 is 0: an empty file would otherwise pass as zero good records.
  if (bytes.empty()) return "This file is empty: there is no player in it.";
  if (bytes.size() % PlayerRecord::kSize != 0) {
    return not_players + "a player file holds whole records of 36 bytes.";
  }
  const std::size_t records = bytes.size() / PlayerRecord::kSize;
  if (records > kMostRecords) return not_players + "it is far too long.";
  for (std::size_t index = 0; index < records; ++index) {
    PlayerRecord::Bytes record{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(index * PlayerRecord::kSize),
                PlayerRecord::kSize, record.begin());
    if (!IsPlayersRecord(PlayerRecord(record))) {
      return not_players + "record " + std::to_string(index + 1) + " is not a player's.";
    }
  }
  return {};
}

}  // namespace korindel::state
