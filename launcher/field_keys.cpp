/*
 * Settles what a key means and what it does to the field's text, leaving all drawing to the
 * caller. RuleFor looks extended keys up by scan code and the others by character. FieldText keeps
 * two rules through every change: the text stays exactly as wide as it was built, and the position
 * stays between 1 and that width.
 */
#include "launcher/field_keys.h"

#include <algorithm>
#include <cstdint>

namespace korindel::launcher {
namespace {

struct ScanRule {
  std::uint8_t scan;
  FieldKeyRule rule;
};

constexpr ScanRule kScanRules[] = {
    {platform::scan::kF1, {FieldKey::kHelp}},
    {platform::scan::kUp, {FieldKey::kLeave, &FieldExit::up}},
    {platform::scan::kDown, {FieldKey::kLeave, &FieldExit::down}},
    {platform::scan::kHome, {FieldKey::kLeave, &FieldExit::home}},
    {platform::scan::kEnd, {FieldKey::kLeave, &FieldExit::end}},
    {platform::scan::kRight, {FieldKey::kRight}},
    {platform::scan::kLeft, {FieldKey::kLeft}},
    {platform::scan::kDelete, {FieldKey::kDelete}},
    {platform::scan::kInsert, {FieldKey::kToggleInsert}},
};

constexpr std::uint8_t kBackspaceCharacter = 8;
constexpr std::uint8_t kEnterCharacter = 13;
constexpr std::uint8_t kFirstPrintable = 32;

}  // namespace

FieldKeyRule RuleFor(platform::KeyPress key) {
  if (key.extended()) {
    const auto* found = std::find_if(std::begin(kScanRules), std::end(kScanRules),
                                     [&](const ScanRule& r) { return r.scan == key.scan; });
    return found == std::end(kScanRules) ? FieldKeyRule{} : found->rule;
  }
  switch (key.character) {
    case platform::character::kEscape:
      return {FieldKey::kLeave, &FieldExit::escape};
    case kEnterCharacter:
      return {FieldKey::kLeave};
    case kBackspaceCharacter:
      return {FieldKey::kBackspace};
    default:
      break;
  }
  // Control codes below 32 other than the three above do nothing.
  return {key.character >= kFirstPrintable ? FieldKey::kType : FieldKey::kNothing};
}

FieldText::FieldText(int width, std::string_view default_text) {
  // At least one cell, so index() always points at a character.
  const auto cells = static_cast<std::size_t>(std::max(width, 1));
  // Padded first and cut after: at width 3, "Y" becomes "Y  " and "ABCD" becomes "ABC".
  text_ = (std::string(default_text) + std::string(cells, ' ')).substr(0, cells);
}

bool FieldText::MoveRight() {
  if (position_ >= width()) return false;
  ++position_;
  return true;
}

bool FieldText::MoveLeft() {
  if (position_ <= 1) return false;
  --position_;
  return true;
}

void FieldText::Delete() {
  text_.erase(index(), 1);
  text_ += ' ';
}

bool FieldText::Backspace() {
  if (!MoveLeft()) return false;
  // The gap stays open, unlike Delete: "ABC" at cell 3 becomes "A C" at cell 2.
  text_[index()] = ' ';
  return true;
}

void FieldText::Clear() {
  text_.assign(text_.size(), ' ');
}

FieldText::Typing FieldText::Type(char typed) {
  if (insert_) {
    if (position_ >= width()) return Typing::kRefused;
    const std::size_t cells = text_.size();
    text_.insert(index(), 1, typed);
    // Drops the character pushed off the end: X typed at cell 2 of "ABCD" gives "AXBC".
    text_.resize(cells);
    ++position_;
    return Typing::kInserted;
  }
  // Only the first printable key at the first cell clears the default.
  const bool clears = position_ == 1 && !first_key_taken_;
  if (clears) Clear();
  first_key_taken_ = true;
  text_[index()] = typed;
  MoveRight();  // at the last cell the next key overwrites it again
  return clears ? Typing::kOverwroteTheDefault : Typing::kOverwritten;
}

}  // namespace korindel::launcher
