/*
 * Shows help in a window over the program's screen, either one topic page by page or a list to
 * choose from. ShowHelp saves the screen, reads the list of topics and hands over to PageTopic or
 * ChooseTopic; ChooseTopic calls PageTopic in turn and goes on with its list afterwards. Both
 * loops draw first, then wait for a key, and leave on ESC. The screen comes back when ShowHelp
 * ends, so the inner functions need not clean up their window.
 */
#include "toolkit/help_viewer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "machine/keyboard.h"
#include "machine/machine.h"
#include "toolkit/fast_text.h"
#include "toolkit/help_file.h"
#include "toolkit/saved_area.h"
#include "toolkit/status_line.h"
#include "toolkit/window_frame.h"

namespace korindel::platform {
namespace {

// A window of 23 rows by 61 columns, leaving the bottom row to the program.
constexpr CellRect kHelpWindow{0, 9, 23, 61};
// The window covers columns 9 to 69, so the inside runs from 10 to 68 and the text, after one
// blank, from 11 to 68. Text rows are 2 to 19 and the footer is row 21, just above the bottom
// frame. A change to the window, kHelpLineMost or kHelpPageLines has to keep these fitting.
constexpr int kInsideColumn = kHelpWindow.column + 1;
constexpr int kInsideWidth = kHelpWindow.width - 2;
constexpr int kTextRow = 2;
constexpr int kTextColumn = kInsideColumn + 1;
constexpr int kTextWidth = static_cast<int>(kHelpLineMost);
constexpr int kFooterRow = kHelpWindow.row + kHelpWindow.height - 2;
constexpr int kPageLines = static_cast<int>(kHelpPageLines);
using character::kEscape;
constexpr char kEnter = 13;

void DrawHelpWindow(Machine& machine, std::string_view title, const ToolkitColours& colours) {
  DrawWindow(machine, {.rect = kHelpWindow,
                       .attribute = colours.help_text,
                       .frame = 2,
                       .shadow = ShadowSide::kRight});
  const std::string heading = " " + std::string(title) + " ";
  // The heading is written over the top frame line, so it must come after DrawWindow. "Help
  // topics" with its blanks is 13 wide: (61 - 13) / 2 = 24, giving column 33.
  FastText(machine.video(), kHelpWindow.row,
           kHelpWindow.column + (kHelpWindow.width - static_cast<int>(heading.size())) / 2, heading,
           colours.help_frame);
}

// Blanks a row between the side frames and leaves the frames themselves standing.
void ClearInsideRow(VideoMemory& video, int row, const ToolkitColours& colours) {
  FillCells(video, row, kInsideColumn, kInsideWidth, ' ', colours.help_text);
}

// The keys of the footer on the left, a note (the page) on the right.
void DrawFooter(VideoMemory& video, std::string_view keys, std::string_view note,
                const ToolkitColours& colours) {
  ClearInsideRow(video, kFooterRow, colours);
  FastText(video, kFooterRow, kTextColumn, keys, colours.help_frame);
  // Set flush right: "Page 1 of 3" has 11 characters and starts at 11 + 58 - 11 = 58, ending in
  // column 68.
  FastText(video, kFooterRow, kTextColumn + kTextWidth - static_cast<int>(note.size()), note,
           colours.help_frame);
}

void PageText(Machine& machine, std::string_view title, const std::vector<std::string>& lines,
              const ToolkitColours& colours) {
  VideoMemory& video = machine.video();
  DrawHelpWindow(machine, title, colours);
  const int line_count = static_cast<int>(lines.size());
  // Rounds up: 18 lines make one page, 19 make two. An empty text still has one blank page, so the
  // footer reads "Page 1 of 1".
  const int pages = std::max(1, (line_count + kPageLines - 1) / kPageLines);
  int page = 0;
  for (;;) {
    for (int i = 0; i < kPageLines; ++i) {
      const int line = page * kPageLines + i;
      // The window is drawn only once, so each row is blanked before its line is written;
      // otherwise a longer line of the page before would show through.
      ClearInsideRow(video, kTextRow + i, colours);
      if (line < line_count) {
        FastText(video, kTextRow + i, kTextColumn, lines[static_cast<std::size_t>(line)],
                 colours.help_text);
      }
    }
    DrawFooter(video, "PgDn: next  PgUp: back  ESC: leave Help",
               "Page " + std::to_string(page + 1) + " of " + std::to_string(pages), colours);
    const KeyPress key = machine.ReadKey();
    if (key.character == kEscape) return;
    // On the PC a keypad digit shares its scan code with an arrow or page key, so the scan counts
    // only for extended keys.
    if (!key.extended()) continue;
    if (key.scan == scan::kPageDown && page + 1 < pages) ++page;
    if (key.scan == scan::kPageUp && page > 0) --page;
  }
}

void PageTopic(Machine& machine, const std::filesystem::path& data_directory, std::string_view name,
               const ToolkitColours& colours) {
  const auto file = FindHelpFile(data_directory, name);
  const auto lines = file ? ReadHelpFile(*file) : std::nullopt;
  // A topic that is not found and one that cannot be read end alike: the message waits for a key,
  // then control goes back to the caller.
  if (!lines) {
    ShowStatusLine(machine, kCannotReadHelp, colours);
    return;
  }
  PageText(machine, name, *lines, colours);
}

// Needs at least one topic, as Enter reads topics[selected] unchecked; ShowHelp sees to that.
void ChooseTopic(Machine& machine, const std::filesystem::path& data_directory,
                 const std::vector<std::string>& topics, const ToolkitColours& colours) {
  VideoMemory& video = machine.video();
  const int count = static_cast<int>(topics.size());
  int selected = 0;
  int first_shown = 0;
  for (;;) {
    // Drawn afresh on every pass, since a topic just read has left its page in the window.
    DrawHelpWindow(machine, "Help topics", colours);
    // Scrolls just far enough to keep the selected topic among the 18 rows. With first_shown 0,
    // selecting topic 18 gives clamp(0, 1, 18) = 1; with first_shown 8, going up to topic 7 gives
    // 7.
    first_shown = std::clamp(first_shown, selected - kPageLines + 1, selected);
    for (int i = 0; i < kPageLines && first_shown + i < count; ++i) {
      const int topic = first_shown + i;
      const int attribute = topic == selected ? colours.help_highlight : colours.help_text;
      // Fills the full text width first, so the highlight is a bar and not just as long as the
      // name.
      FillCells(video, kTextRow + i, kTextColumn, kTextWidth, ' ', attribute);
      FastText(video, kTextRow + i, kTextColumn + 1, topics[static_cast<std::size_t>(topic)],
               attribute);
    }
    DrawFooter(video, "Up/Down: choose  Enter: read  ESC: leave Help", "", colours);
    const KeyPress key = machine.ReadKey();
    if (key.character == kEscape) return;
    if (key.character == kEnter) {
      PageTopic(machine, data_directory, topics[static_cast<std::size_t>(selected)], colours);
    } else if (key.extended() && key.scan == scan::kUp && selected > 0) {
      --selected;
    } else if (key.extended() && key.scan == scan::kDown && selected + 1 < count) {
      ++selected;
    }
  }
}

}  // namespace

void ShowHelp(Machine& machine, const std::filesystem::path& data_directory, int mode,
              std::string_view name, const ToolkitColours& colours) {
  VideoMemory& video = machine.video();
  // Has to come before the cursor is hidden, because it keeps the cursor state as well as the
  // cells.
  const RestoreOnExit restore(video, {0, 0, VideoMemory::kRows, video.columns()});
  video.cursor().visible = false;
  const std::vector<std::string> topics = ListHelpTopics(data_directory);
  if (topics.empty()) {
    ShowStatusLine(machine, kNoHelpFiles, colours);
  } else if (mode == 1) {
    PageTopic(machine, data_directory, name, colours);
  } else {
    ChooseTopic(machine, data_directory, topics, colours);
  }
}

}  // namespace korindel::platform
