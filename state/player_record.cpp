/*
 * Turns a player's fields into their places in the 36 stored bytes and back, and prepares names
 * for showing and comparing. Fresh starts from a record of spaces and goes through the setters, so
 * what it does not set stays blank. The number fields share one pair of helpers that fix the byte
 * order and the sign.
 */
#include "state/player_record.h"

#include <algorithm>

namespace korindel::state {
namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

PlayerRecord PlayerRecord::Fresh(std::string_view name, int level, int age, char sex) {
  PlayerRecord record;
  record.set_player_name(name);
  record.set_chapters_done(0);
  record.set_capital(13000 - 1000 * level);
  record.set_level(level);
  record.set_age(age);
  record.set_sex(sex);
  return record;
}

std::string PlayerRecord::player_name() const {
  return std::string(bytes_.begin(), bytes_.begin() + kNameWidth);
}

void PlayerRecord::set_player_name(std::string_view name) {
  // A longer name is cut at ten characters; a shorter one is padded, which also wipes the end of
  // the name held before.
  for (std::size_t i = 0; i < kNameWidth; ++i) {
    bytes_[i] = static_cast<std::uint8_t>(i < name.size() ? name[i] : ' ');
  }
}

int PlayerRecord::chapters_done() const {
  const std::uint8_t digit = bytes_[10];
  return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

void PlayerRecord::set_chapters_done(int chapters) {
  bytes_[10] = static_cast<std::uint8_t>('0' + std::clamp(chapters, 0, 9));
}

int PlayerRecord::Number(std::size_t offset) const {
  // The cast to a signed type restores negative amounts: bytes 0x88 and 0xFF make 0xFF88, which
  // reads as -120.
  const auto raw = static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
  return static_cast<std::int16_t>(raw);
}

void PlayerRecord::SetNumber(std::size_t offset, int value) {
  // Only the low 16 bits are kept, so a value must lie between -32768 and 32767 to read back the
  // same.
  const auto raw = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  bytes_[offset] = static_cast<std::uint8_t>(raw & 0xFF);
  bytes_[offset + 1] = static_cast<std::uint8_t>(raw >> 8);
}

std::string DisplayName(const PlayerRecord& record) {
  std::string name = record.player_name();
  // Lowering comes before trimming, so the character spared is the first one stored: " Ann" shows
  // as "ann".
  std::transform(name.begin() + 1, name.end(), name.begin() + 1, Lower);
  return Trimmed(name);
}

std::string TrimmedName(std::string_view typed) {
  return Trimmed(typed);
}

bool SamePlayerName(std::string_view stored, std::string_view typed) {
  const std::string a = Trimmed(stored);
  const std::string b = Trimmed(typed);
  // Without the first test an empty typed name would match a blank record. Giving both ends of
  // both names makes their lengths count too.
  return !b.empty() && std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                  [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace korindel::state
