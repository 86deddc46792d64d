/*
 * Turns a chapter left in the middle into text and back, and saves and restores the screen it
 * began on. LeftChapterHead writes five lines, namely the title, the chapter and player, the
 * hand-off block, the screen's state and its memory, and the recording follows them.
 * ParseLeftChapter expects those lines in that order, so the two must be changed together.
 */
#include "driver/left_chapter.h"

#include <charconv>
#include <vector>

namespace korindel::driver {
namespace {

constexpr std::string_view kTitle =
    "# A chapter of Korindel left in the middle, to carry on from at the next sign-in.";
constexpr std::string_view kHexDigits = "0123456789abcdef";

// The high half of a byte comes first, so 47 becomes "2f".
std::string Hex(const std::uint8_t* bytes, std::size_t count) {
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    text += kHexDigits[bytes[i] >> 4];
    text += kHexDigits[bytes[i] & 15];
  }
  return text;
}

// The exact length is asked for before the loop, which keeps its reads inside the text. Only small
// letters match: "2f" gives 2 * 16 + 15 = 47 and "2F" is refused. Bytes before a bad digit have
// already been overwritten, so the result is of no use after false.
bool FromHex(std::string_view text, std::uint8_t* bytes, std::size_t count) {
  if (text.size() != count * 2) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const auto high = kHexDigits.find(text[2 * i]);
    const auto low = kHexDigits.find(text[2 * i + 1]);
    if (high == std::string_view::npos || low == std::string_view::npos) return false;
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return true;
}

// The words are views into the line and last no longer than its text. Spaces in a row make no
// empty words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// The whole text must be the number: "12x" stops early, an empty text has no digits and a number
// too big for an int is an error, so all three give nothing.
std::optional<int> Number(std::string_view text, int lowest, int highest) {
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size() || value < lowest ||
      value > highest) {
    return std::nullopt;
  }
  return value;
}

// 65535 is the most that the two bytes read by PlayerOfBlock can make, 255 * 256 + 255.
bool IsPlayer(std::string_view player) {
  return player == "champion" || Number(player, 1, 65535).has_value();
}

}  // namespace

ScreenAtStart ScreenAtStart::Of(const platform::Machine& machine) {
  ScreenAtStart screen;
  screen.mode = machine.video().mode();
  screen.bytes = machine.video().bytes();
  screen.cursor = machine.video().cursor();
  screen.palette = machine.graphics().palette();
  screen.background = machine.graphics().background();
  return screen;
}

// The mode is set first, so that nothing a mode change does to the memory or the cursor can spoil
// what is put back after it.
void ScreenAtStart::Restore(platform::Machine& machine) const {
  machine.video().SetMode(mode);
  machine.video().CopyFrom(bytes);
  machine.video().cursor() = cursor;
  machine.graphics().SetPalette(palette);
  machine.graphics().SetBackground(background);
}

// The champion byte is asked first, and the record number counts only without it: a high byte of 1
// and a low byte of 44 give "300".
std::string PlayerOfBlock(const state::HandoffBlock& block) {
  if (block.Read(state::handoff_byte::kChampion) == 1) return "champion";
  return std::to_string(block.Read(state::handoff_byte::kRecordNumberHigh) * 256 +
                        block.Read(state::handoff_byte::kRecordNumberLow));
}

std::string LeftChapterFileName(std::string_view player) {
  return "left-chapter-" + std::string(player) + ".txt";
}

std::string LeftChapterHead(const LeftChapter& left) {
  const ScreenAtStart& screen = left.screen;
  return std::string(kTitle) + "\nleft-chapter " + std::to_string(left.chapter) + " player " +
         left.player + "\nblock " + Hex(left.block.data(), left.block.size()) + "\nscreen " +
         std::to_string(static_cast<int>(screen.mode)) + " " + std::to_string(screen.cursor.row) +
         " " + std::to_string(screen.cursor.column) + " " +
         std::to_string(screen.cursor.visible ? 1 : 0) + " " + std::to_string(screen.palette) +
         " " + std::to_string(screen.background) + "\nvideo " +
         Hex(screen.bytes.data(), screen.bytes.size()) + "\n";
}

LeftChapterOrWhy ParseLeftChapter(std::string_view text) {
  // A power cut may have torn the last line: what was whole is kept.
  if (const std::size_t last = text.rfind('\n'); last != std::string_view::npos) {
    text = text.substr(0, last + 1);
  } else {
    text = {};
  }
  LeftChapter left;
  int lines_read = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    // The text was cut just after its last line end, so one is always found here and end is never
    // npos.
    const std::size_t end = text.find('\n', at);
    const std::string_view line = text.substr(at, end - at);
    const std::vector<std::string_view> words = Words(line);
    const auto wrong = [&](std::string_view what) {
      return LeftChapterOrWhy{std::nullopt,
                              "line " + std::to_string(lines_read + 1) + ": " + std::string(what)};
    };
    if (lines_read == 0) {
      if (line != kTitle) return wrong("not a chapter left in the middle");
    } else if (lines_read == 1) {
      if (words.size() != 4 || words[0] != "left-chapter" || words[2] != "player" ||
          !Number(words[1], 1, 4) || !IsPlayer(words[3])) {
        return wrong("not a chapter and a player");
      }
      left.chapter = *Number(words[1], 1, 4);
      left.player = std::string(words[3]);
    } else if (lines_read == 2) {
      if (words.size() != 2 || words[0] != "block" ||
          !FromHex(words[1], left.block.data(), left.block.size())) {
        return wrong("not the hand-off block");
      }
    } else if (lines_read == 3) {
      std::optional<int> numbers[6];
      // The highest values in the order LeftChapterHead writes them: mode, cursor row, cursor
      // column, cursor visible, palette and background. Rows and columns count from 0, so 24 and
      // 79 are the last of 25 and 80.
      const int highest[6] = {2, 24, 79, 1, 1, 15};
      if (words.size() != 7 || words[0] != "screen") return wrong("not the screen's state");
      for (int i = 0; i < 6; ++i) {
        numbers[i] = Number(words[i + 1], 0, highest[i]);
        if (!numbers[i]) return wrong("not the screen's state");
      }
      left.screen.mode = static_cast<platform::VideoMode>(*numbers[0]);
      left.screen.cursor = {*numbers[1], *numbers[2], *numbers[3] == 1};
      left.screen.palette = *numbers[4];
      left.screen.background = *numbers[5];
    } else if (lines_read == 4) {
      if (words.size() != 2 || words[0] != "video" ||
          !FromHex(words[1], left.screen.bytes.data(), left.screen.bytes.size())) {
        return wrong("not the screen's memory");
      }
    } else {
      // The recording, whose own lines say whether it is whole.
      left.recording = std::string(text.substr(at));
      return {std::move(left), {}};
    }
    ++lines_read;
    at = end + 1;
  }
  // Reached when the text ends before a sixth line, as an empty one does, or one whose only
  // recording line was torn and cut off above.
  return {std::nullopt, "the recording is missing"};
}

}  // namespace korindel::driver
