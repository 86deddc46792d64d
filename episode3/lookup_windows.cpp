/*
 * Opens reference windows one over another when a function key is pressed, and keeps control until
 * the last of them is closed. LookUp turns the scan code into a kind, Available checks it against
 * the game state, and Open draws either a fixed document or a list worked out from what the player
 * still lacks. The open_ flags say which kinds are on the screen, while the stack inside LookUp
 * keeps their order, so the two must change together.
 */
#include "episode3/lookup_windows.h"

#include <vector>

#include "episode3/lookup_documents.h"
#include "machine/keyboard.h"

namespace korindel::episode3 {
namespace {

using platform::character::kEscape;
constexpr int kGrow = 1;

// The kind of window a function key opens, 1 to 5, or 0 for any other key.
int KindOfKey(std::uint8_t scan_code) {
  // The subtraction is done in int, so a scan code below F1 gives zero or less and fails the range
  // test instead of wrapping round.
  const int kind = scan_code - platform::scan::kF1 + 1;
  return kind >= 1 && kind <= 5 ? kind : 0;
}

// The documents of windows 2 to 5.
constexpr const DocumentWindow* kDocuments[] = {&kShippingRegister, &kBeaufortScale,
                                                &kSpecifications, &kRubyArticle};

}  // namespace

void LookupWindows::LookUp(std::uint8_t scan_code) {
  int kind = KindOfKey(scan_code);
  if (kind == 0) return;
  std::vector<int> stack;
  do {
    // The open_ test keeps a kind from being stacked twice. A key for a window already up, or not
    // yet earned, draws nothing.
    if (kind != 0 && Available(kind) && !open_[static_cast<std::size_t>(kind - 1)]) {
      open_[static_cast<std::size_t>(kind - 1)] = true;
      stack.push_back(kind);
      Open(kind);
    }
    const platform::KeyPress key = machine_.ReadKey();
    // Cleared before each key is judged. If it kept its value, ESC would clear the open_ flag and
    // the next pass would open the same window again.
    kind = 0;
    if (key.character == kEscape && !stack.empty()) {
      routines_.CloseWindow();
      open_[static_cast<std::size_t>(stack.back() - 1)] = false;
      stack.pop_back();
    } else if (key.extended()) {
      kind = KindOfKey(key.scan);
    }
  } while (!stack.empty());
}

bool LookupWindows::Available(int kind) const {
  switch (kind) {
    case 1:
      return true;
    case 2:
      return state_.register_seen;
    case 3:
      return state_.journal_read;
    case 4:
      return state_.specs_found;
    case 5:
      return state_.article_seen;
    default:
      return false;
  }
}

void LookupWindows::Open(int kind) {
  if (kind == 1) {
    OpenStillRequired();
    return;
  }
  // Kind 1 has returned above, so kind 2 reads element 0 and kind 5 reads element 3.
  const DocumentWindow& document = *kDocuments[kind - 2];
  routines_.OpenWindow(document.row, document.column, document.height, document.width,
                       document.colour, document.frame_style, document.shadow_style, kGrow);
  for (const DocumentLine& line : document.lines) {
    routines_.PrintAt(line.row, line.column, line.text, document.colour);
  }
}

void LookupWindows::OpenStillRequired() {
  // The window loses a row for each item collected: 15 high with none, 12 with three.
  routines_.OpenWindow(kStillRequiredRow, kStillRequiredColumn, 15 - state_.ItemsCollected(),
                       kStillRequiredWidth, kStillRequiredColour, 1, 2, kGrow);
  const auto write = [&](int row, std::string_view text) {
    routines_.PrintAt(row, kStillRequiredTextColumn, text, kStillRequiredColour);
  };
  write(7, kStillRequiredTitle);
  // The six items in the order the list names them.
  constexpr Achievement kListed[] = {Achievement::kVoyage, Achievement::kWeather,
                                     Achievement::kSpeed,  Achievement::kMap,
                                     Achievement::kPort,   Achievement::kRubyFacts};
  // The row is raised before each write, so the first missing item lands on row 9 and the rest
  // follow without gaps.
  int row = 8;
  for (std::size_t i = 0; i < std::size(kListed); ++i) {
    if (!state_.has(kListed[i])) write(++row, kMissingItemLines[i]);
  }
  const bool helicopter_missing = !state_.has(Achievement::kHelicopter);
  const bool ticket_missing = !state_.has(Achievement::kTicket);
  if (!ticket_missing && !helicopter_missing) return;
  // Leaves one blank row. With two items missing the list ends on row 10, this line is on 12, the
  // helicopter on 13 and the ticket on 14, or the ticket on 13 if it stands alone.
  row += 2;
  write(row, "You will also need to");
  if (helicopter_missing) write(++row, "arrange to hire a Helicopter");
  ++row;
  if (ticket_missing)
    write(row, helicopter_missing ? "and book an Air Ticket" : "book an Air Ticket");
}

}  // namespace korindel::episode3
