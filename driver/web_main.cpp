// The game in a web page: the whole chain of programs in one page, the
// player file and the hand-off block kept in the browser's storage. The
// page (frontends/web/page/) has loaded the kept files into /korindel and
// holds the one sitting before this starts.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/program.h"
#include "driver/chapter_keeper.h"
#include "driver/game_programs.h"
#include "driver/kept_files.h"
#include "driver/page_left_chapters.h"
#include "driver/prepare_handoff.h"
#include "driver/run_programs.h"
#include "frontends/web/page_calls.h"
#include "frontends/web/web_front_end.h"
#include "machine/screen_text.h"
#include "state/disk.h"
#include "state/files/regular_file.h"
#include "state/player_file.h"
#include "state/player_file_check.h"
#include "state/player_record.h"

namespace {

using korindel::platform::Machine;
using korindel::platform::web::WebFrontEnd;

constexpr const char* kDataDirectory = "/korindel";

// The running game, for the page's calls below: a page holds one game,
// and these are the only way the page's events reach it.
struct PageGame {
  WebFrontEnd* front_end = nullptr;
  Machine* machine = nullptr;
};
PageGame& TheGame() {
  static PageGame game;
  return game;
}

// The player file at its largest, and far more than a hand-off block: a
// kept file beyond it is not one the game wrote.
constexpr std::size_t kKeptFileMostBytes =
    (korindel::state::PlayerFile::kMostRecords + 1) * korindel::state::PlayerRecord::kSize;

// Read as the game reads its folders everywhere; a kept file that is
// missing or cannot be read is an empty one.
std::vector<std::uint8_t> KeptBytes(const std::string& name) {
  const std::optional<std::string> text = korindel::platform::ReadRegularFile(
      std::string(kDataDirectory) + "/" + name, kKeptFileMostBytes);
  if (!text) return {};
  return {text->begin(), text->end()};
}

korindel::state::HandoffBlock::Bytes KeptBlock(const std::string& name) {
  korindel::state::HandoffBlock::Bytes bytes{};
  const std::vector<std::uint8_t> kept = KeptBytes(name);
  std::copy_n(kept.begin(), std::min(kept.size(), bytes.size()), bytes.begin());
  return bytes;
}

// The browser's storage faults as the disk's: full is a full disk (the
// game stops, the file as it was), storage that cannot be opened is a
// drive not ready (the player may put it right and retry).
int KeepFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  switch (korindel_keep_file(name.c_str(), bytes.data(), bytes.size())) {
    case kKorindelKept:
      return 0;
    case kKorindelStorageFull:
      return korindel::state::dos_error::kDiskFull;
    case kKorindelStorageClosed:
      return korindel::state::dos_error::kDiskNotReady;
    default:
      return korindel::state::dos_error::kDiskMediaError;
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int korindel_key_down(const char* key, const char* code, int number_pad,
                                           int ctrl, int alt, int meta, int repeat) {
  PageGame& game = TheGame();
  if (game.front_end == nullptr) return 0;
  const korindel::platform::web::BrowserKey pressed{.key = key,
                                                    .number_pad = number_pad != 0,
                                                    .ctrl = ctrl != 0,
                                                    .alt = alt != 0,
                                                    .meta = meta != 0};
  return game.front_end->KeyDown(*game.machine, pressed, code, repeat != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void korindel_key_up(const char* code) {
  if (TheGame().front_end != nullptr) TheGame().front_end->KeyUp(code);
}

EMSCRIPTEN_KEEPALIVE void korindel_keys_released() {
  if (TheGame().front_end != nullptr) TheGame().front_end->ReleaseKeys();
}

// Reading the screens aloud on or off; 1 when it is now on.
EMSCRIPTEN_KEEPALIVE int korindel_toggle_read_aloud() {
  if (TheGame().front_end == nullptr) return 0;
  TheGame().front_end->ToggleReadAloud();
  return TheGame().front_end->reading_aloud() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void korindel_say_again() {
  if (TheGame().front_end != nullptr) TheGame().front_end->SayAgain(*TheGame().machine);
}

// The 25 rows of the screen as text, as a scripted run reads them.
EMSCRIPTEN_KEEPALIVE const char* korindel_screen_text() {
  static std::string text;
  text = TheGame().machine == nullptr
             ? ""
             : korindel::platform::ScreenAsUtf8(TheGame().machine->video());
  return text.c_str();
}

// The page's figures as JSON.
EMSCRIPTEN_KEEPALIVE const char* korindel_timings() {
  static std::string text;
  if (TheGame().front_end == nullptr) return "{}";
  const auto& t = TheGame().front_end->timings();
  text = "{\"firstPictureMs\":" + std::to_string(t.first_picture_ms) +
         ",\"keysShown\":" + std::to_string(t.keys_shown) +
         ",\"longestKeyToPictureMs\":" + std::to_string(t.longest_key_to_picture_ms) +
         ",\"totalKeyToPictureMs\":" + std::to_string(t.total_key_to_picture_ms) + "}";
  return text.c_str();
}

// Why bytes a parent loads back are not a player file; empty when they are.
EMSCRIPTEN_KEEPALIVE const char* korindel_player_file_problem(const std::uint8_t* bytes,
                                                              std::size_t length) {
  static std::string problem;
  problem = korindel::state::PlayerFileProblem({bytes, length});
  return problem.c_str();
}
}

int main() {
  using namespace korindel;
  platform::web::WebFrontEnd front_end;
  platform::Machine machine(front_end);
  TheGame() = {&front_end, &machine};

  // The page has put the kept files in the data directory; from here on
  // the disk is the browser's storage, the help files stay where they are.
  driver::KeptDisk::Files files;
  if (std::vector<std::uint8_t> players = KeptBytes(state::PlayerFile::kFileName);
      !players.empty()) {
    files.emplace(state::PlayerFile::kFileName, std::move(players));
  }
  driver::KeptDisk disk(std::move(files), KeepFile);
  driver::KeptHandoffBlock handoff(driver::kHandoffFileName, KeptBlock(driver::kHandoffFileName),
                                   KeepFile);
  // A tab closed in the middle of a sitting left the game as closing the
  // window does; the closing page could not say so in the block itself.
  if (korindel_last_sitting_left() != 0) {
    handoff.Write(state::handoff_byte::kDispatch, common::kDispatchStop);
  }
  driver::PrepareHandoffForPlay(handoff);
  // Each player's chapter left in the middle, as the page put it here,
  // kept in the browser's storage as the player file is; none at all when
  // the page's address turns carrying on off.
  std::optional<driver::PageLeftChapters> left_chapters;
  std::optional<driver::ChapterKeeper> keeper;
  if (korindel_carry_on() != 0) {
    left_chapters.emplace(driver::PageLeftChapters::Load(kDataDirectory), KeepFile);
    keeper.emplace(front_end, *left_chapters);
  }
  common::ProgramContext context{machine, handoff, kDataDirectory, &disk};
  driver::RunPrograms(driver::GamePrograms(), context, {}, keeper ? &*keeper : nullptr);
  TheGame() = {};
  korindel_game_ended();
  return 0;
}
