// The help viewer over HELP/NAME.HLP of arbitrary bytes. The first byte
// picks the mode (paging one topic, or the topic list) and the colours, the
// second how many keys follow; each key byte is PgDn, PgUp, Up, Down,
// Enter or a letter, and three ESCs close every window the keys can open.
// The pages must count right and the screen must come back as it was.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_support.h"
#include "machine/screen_text.h"
#include "toolkit/help_file.h"
#include "toolkit/screen_toolkit.h"

namespace korindel::fuzz {
namespace {

constexpr std::string_view kTopic = "NAME";
constexpr int kFooterRow = 21;
constexpr std::size_t kMostKeys = 64;
// The status line, the page and the topic list each take one to leave.
constexpr int kEscapesToLeave = 3;

platform::KeyPress KeyOfByte(std::uint8_t byte) {
  using platform::KeyPress;
  namespace scan = platform::scan;
  const KeyPress keys[] = {{scan::kPageDown, 0}, {scan::kPageUp, 0}, {scan::kUp, 0},
                           {scan::kDown, 0},     {scan::kEnter, 13}, {30, 'a'}};
  return keys[byte % std::size(keys)];
}

int PagesOf(std::string_view text) {
  const auto lines = static_cast<int>(platform::SplitHelpText(text).size());
  const auto page_lines = static_cast<int>(platform::kHelpPageLines);
  return std::max(1, (lines + page_lines - 1) / page_lines);
}

// "Page X of Y" in the footer, when the footer shows one: X within Y, and Y
// the pages of the text.
void CheckFooter(const platform::Machine& machine, int pages) {
  const std::string footer = platform::ScreenRow(machine.video(), kFooterRow);
  const std::size_t at = footer.find("Page ");
  if (at == std::string::npos) return;
  int page = 0, of = 0;
  const char* text = footer.data() + at + 5;
  const char* end = footer.data() + footer.size();
  const auto [after_page, page_error] = std::from_chars(text, end, page);
  Require(page_error == std::errc() && std::string_view(after_page, 4) == " of ",
          "the footer reads Page X of Y");
  std::from_chars(after_page + 4, end, of);
  Require(page >= 1 && page <= of, "the page shown is one of the pages");
  Require(of == pages, "the footer counts the text's pages");
}

}  // namespace
}  // namespace korindel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korindel;
  static const fuzz::ScratchDirectory data_directory("help");

  fuzz::ByteReader reader(fuzz::AsText(data, size));
  const std::uint8_t settings = reader.Byte();
  const std::string_view keys = reader.Bytes(reader.Byte() % (fuzz::kMostKeys + 1));
  const std::string_view text = reader.Rest();
  std::filesystem::create_directories(data_directory.path() / "HELP");
  std::ofstream(data_directory.path() / "HELP" / "NAME.HLP", std::ios::binary) << std::string(text);

  fuzz::FuzzFrontEnd front_end;
  for (const char key : keys) front_end.Press(fuzz::KeyOfByte(static_cast<std::uint8_t>(key)));
  for (int i = 0; i < fuzz::kEscapesToLeave; ++i) front_end.Press({platform::scan::kEscape, 27});
  const int pages = fuzz::PagesOf(text);
  front_end.OnKeyWait([pages](const platform::Machine& m) { fuzz::CheckFooter(m, pages); });

  platform::Machine machine(front_end);
  for (int row = 0; row < platform::VideoMemory::kRows; ++row) {
    for (int column = 0; column < machine.video().columns(); ++column) {
      machine.video().PutCell(row, column, static_cast<std::uint8_t>('A' + (row + column) % 26),
                              static_cast<std::uint8_t>(row * 7 + column));
    }
  }
  const platform::VideoMemory::Bytes before = machine.video().bytes();
  platform::ScreenToolkit toolkit(machine, data_directory.path());
  toolkit.set_monochrome((settings & 2) != 0);
  try {
    toolkit.Help((settings & 1) != 0 ? 1 : 0, fuzz::kTopic);
  } catch (const fuzz::KeysUsedUp&) {
    fuzz::Require(false, "three ESCs leave the help viewer");
  }
  fuzz::Require(machine.video().bytes() == before, "the screen comes back after help");
  return 0;
}
