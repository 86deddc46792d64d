#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korindel::state {

// One player's 36 bytes in korindel.dat, kept exactly as stored: the
// fields are read from and written into these bytes, so a field that no
// program writes stays as it was. Two-byte fields are 16-bit signed, low
// byte first; a field never written holds two spaces and reads as 8224.
class PlayerRecord {
 public:
  static constexpr std::size_t kSize = 36;
  static constexpr std::size_t kNameWidth = 10;
  static constexpr int kUntouched = 8224;  // two spaces read as a number
  using Bytes = std::array<std::uint8_t, kSize>;

  // A record of 36 spaces: every field unwritten.
  PlayerRecord() { bytes_.fill(' '); }
  explicit PlayerRecord(const Bytes& bytes) : bytes_(bytes) {}

  // A new player's record: name, chapters done 0, the capital of the level
  // (13000 − 1000 × level), level, age, sex; everything else blank.
  static PlayerRecord Fresh(std::string_view name, int level, int age, char sex);

  const Bytes& bytes() const { return bytes_; }

  // The name, 10 characters with its padding.
  std::string player_name() const;
  void set_player_name(std::string_view name);
  // The last chapter completed, 0 to 5 (0 also for a blank or a stray byte).
  int chapters_done() const;
  void set_chapters_done(int chapters);
  char sex() const { return static_cast<char>(bytes_[17]); }
  void set_sex(char sex) { bytes_[17] = static_cast<std::uint8_t>(sex); }

  int capital() const { return Number(11); }
  void set_capital(int value) { SetNumber(11, value); }
  int level() const { return Number(13); }
  void set_level(int value) { SetNumber(13, value); }
  int age() const { return Number(15); }
  void set_age(int value) { SetNumber(15, value); }
  int chapter_one_result() const { return Number(18); }
  void set_chapter_one_result(int value) { SetNumber(18, value); }
  int chapter_two_score() const { return Number(20); }
  void set_chapter_two_score(int value) { SetNumber(20, value); }
  int chapter_three_score() const { return Number(22); }
  void set_chapter_three_score(int value) { SetNumber(22, value); }
  int chapter_four_score() const { return Number(24); }
  void set_chapter_four_score(int value) { SetNumber(24, value); }
  int amount_one() const { return Number(28); }
  void set_amount_one(int value) { SetNumber(28, value); }
  int amount_two() const { return Number(30); }
  void set_amount_two(int value) { SetNumber(30, value); }
  int chapter_two_variant() const { return Number(32); }
  void set_chapter_two_variant(int value) { SetNumber(32, value); }
  int final_score() const { return Number(34); }
  void set_final_score(int value) { SetNumber(34, value); }

  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;

 private:
  int Number(std::size_t offset) const;
  void SetNumber(std::size_t offset, int value);

  Bytes bytes_{};
};

// The name as the chapters show it: the first character as stored, the
// other nine in lower case, blanks trimmed ("JOHN" shows as "John").
std::string DisplayName(const PlayerRecord& record);

// A typed name as it is searched and stored: blanks trimmed at both ends.
std::string TrimmedName(std::string_view typed);

// Whether a stored name is the one typed: the same letters, case-blind,
// blanks at either end ignored. A name that only sits inside another
// ("Tom" in "Tomas") belongs to another child.
bool SamePlayerName(std::string_view stored, std::string_view typed);

}  // namespace korindel::state
