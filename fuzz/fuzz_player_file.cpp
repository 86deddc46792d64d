// korindel.dat of arbitrary bytes: the first byte gives the length of a
// typed name, then the name, and the rest is the file (at most as long as
// a player file can be; a longer one the game refuses at open). Every record must
// read, search, show and write back without changing a byte it did not set.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "state/player_file.h"
#include "tests/support/memory_disk.h"

namespace korindel::fuzz {
namespace {

constexpr std::size_t kLongestTypedName = 15;

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Writing back every number it reads leaves the record as it was.
void CheckFieldsRoundTrip(const state::PlayerRecord& record) {
  state::PlayerRecord copy = record;
  copy.set_player_name(record.player_name());
  copy.set_capital(record.capital());
  copy.set_level(record.level());
  copy.set_age(record.age());
  copy.set_sex(record.sex());
  copy.set_chapter_one_result(record.chapter_one_result());
  copy.set_chapter_two_score(record.chapter_two_score());
  copy.set_chapter_three_score(record.chapter_three_score());
  copy.set_chapter_four_score(record.chapter_four_score());
  copy.set_amount_one(record.amount_one());
  copy.set_amount_two(record.amount_two());
  copy.set_chapter_two_variant(record.chapter_two_variant());
  copy.set_final_score(record.final_score());
  Require(copy == record, "a field written back as read leaves the record as it was");
  Require(record.chapters_done() >= 0 && record.chapters_done() <= 9, "chapters done is one digit");
  Require(state::DisplayName(record).size() <= state::PlayerRecord::kNameWidth,
          "a shown name is no longer than the stored one");
}

}  // namespace
}  // namespace korindel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korindel;
  fuzz::ByteReader reader(fuzz::AsText(data, size));
  const std::string_view typed = reader.Bytes(reader.Byte() % (fuzz::kLongestTypedName + 1));
  const std::string_view stored = reader.Rest();

  testing::MemoryDisk disk;
  disk.file(state::PlayerFile::kFileName).assign(stored.begin(), stored.end());
  state::PlayerFile file(disk);

  const int count = file.Count();
  fuzz::Require(count == static_cast<int>(stored.size() / state::PlayerRecord::kSize),
                "the count is the whole records in the file");
  for (int k = 1; k <= count; ++k) fuzz::CheckFieldsRoundTrip(file.Read(k));

  // The search finds the first record whose whole name, blanks trimmed and
  // letters in either case, is the typed name; a name inside another is none.
  const std::string wanted = fuzz::Upper(state::TrimmedName(typed));
  std::optional<int> first;
  for (int k = 1; k <= count && !wanted.empty() && !first; ++k) {
    if (fuzz::Upper(state::TrimmedName(file.Read(k).player_name())) == wanted) first = k;
  }
  fuzz::Require(file.FindByName(typed) == first, "the search finds the first record of the name");

  const state::PlayerRecord fresh = state::PlayerRecord::Fresh(typed, 3, 10, 'g');
  file.Write(count + 1, fresh);
  fuzz::Require(file.Count() == count + 1, "writing past the last record appends one");
  fuzz::Require(file.Read(count + 1) == fresh, "an appended record reads back");
  if (count > 0) fuzz::CheckFieldsRoundTrip(file.Read(count));
  return 0;
}
