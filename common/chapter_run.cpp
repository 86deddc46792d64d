#include "common/chapter_run.h"

#include <algorithm>
#include <optional>

#include "common/capital_bytes.h"
#include "common/exits.h"
#include "platform/keyboard.h"
#include "state/handoff_bytes.h"
#include "state/handoff_numbers.h"
#include "state/player_file.h"

namespace korindel::common {
namespace {

namespace byte = state::handoff_byte;

constexpr int kDiskPromptColour = 0x20;  // black on green
using platform::character::kEscape;

}  // namespace

ErrorTrapPolicy ChapterTrapPolicy(int chapter) {
  constexpr int kYellowOnRed = 0x4E;
  constexpr int kBlackOnGrey = 0x70;
  ErrorTrapPolicy policy;
  policy.switch_to_text_mode = chapter != 3;
  policy.retry_box_colour = chapter == 4 ? kBlackOnGrey : kYellowOnRed;
  policy.after_retry = chapter <= 2 ? ErrorTrapPolicy::AfterRetry::kPlainExit
                                    : ErrorTrapPolicy::AfterRetry::kRepeatStep;
  return policy;
}

namespace {

ErrorTrapPolicy RepeatingTheStep(ErrorTrapPolicy policy) {
  policy.after_retry = ErrorTrapPolicy::AfterRetry::kRepeatStep;
  return policy;
}

}  // namespace

ChapterRun::ChapterRun(ProgramContext& context, int chapter)
    : ChapterRun(context, chapter, ChapterTrapPolicy(chapter)) {}

ChapterRun::ChapterRun(ProgramContext& context, int chapter, ErrorTrapPolicy policy)
    : context_(context),
      services_(context),
      trap_(context.machine, services_.routines(), context.handoff, policy),
      save_trap_(context.machine, services_.routines(), context.handoff, RepeatingTheStep(policy)),
      chapter_(chapter) {}

void ChapterRun::Run(const std::function<void()>& body) {
  try {
    body();
  } catch (const PlainExit&) {
  }
  platform::Machine& machine = services_.machine();
  machine.WaitUntilQuiet();
  machine.Play("mf");
  if (chapter_ == 1) machine.video().SetMode(platform::VideoMode::kText80);
}

ChapterPlayer ChapterRun::StartUp() {
  UtilityRoutines& routines = services_.routines();
  if (routines.ReadHandoffByte(byte::kDispatch) != DispatchCodeOfChapter(chapter_)) {
    AbortExit(context_.handoff);
  }
  ChapterPlayer player;
  player.sex = static_cast<char>(routines.ReadHandoffByte(byte::kSex));
  if (routines.ReadHandoffByte(byte::kChampion) == 1) {
    player.champion = true;
    player.name = "Champion";
    player.capital = 8000;
    player.level = 5;
    player.amount_one = 300;
    player.amount_two = 800;
    return player;
  }
  player.record_number = state::ReadNumber(context_.handoff, state::handoff_number::kRecordNumber);
  player.capital = state::ReadNumber(context_.handoff, state::handoff_number::kCapital);
  // A block no launcher wrote may hold any level; the chapters are built
  // for 1 to 5 only (at 0 chapter four's island never comes).
  player.level = std::clamp(routines.ReadHandoffByte(byte::kLevel), 1, 5);
  player.amount_one = routines.ReadHandoffByte(byte::kHelicopter) * 100;
  player.amount_two = routines.ReadHandoffByte(byte::kTicket) * 100;
  player.drive_text =
      std::string(1, static_cast<char>(routines.ReadHandoffByte(byte::kDriveLetter))) + ":";
  WithRecordOnDisk(
      trap_, player,
      [&](state::PlayerFile& file) {
        player.record = trap_.Guard([&] { return file.Read(player.record_number); });
        player.name = state::DisplayName(player.record);
      },
      false);
  return player;
}

void ChapterRun::WithRecordOnDisk(ErrorTrap& trap, const ChapterPlayer& player,
                                  const std::function<void(state::PlayerFile&)>& with_record,
                                  bool clear_to_text_mode) {
  for (;;) {
    std::optional<state::PlayerFile> file;
    trap.Guard([&] { file.emplace(services_.disk()); });
    const int count = trap.Guard([&] { return file->Count(); });
    if (count >= 1 && count >= player.record_number) {
      with_record(*file);
      return;
    }
    // Not the disk with the player on it: leave no empty file behind.
    const bool empty = trap.Guard([&] { return file->Empty(); });
    file.reset();
    if (empty) trap.Guard([&] { services_.disk().Remove(state::PlayerFile::kFileName); });
    if (clear_to_text_mode) {
      services_.machine().video().SetMode(platform::VideoMode::kText80);
    }
    DiskPrompt(player.drive_text);
  }
}

void ChapterRun::DiskPrompt(const std::string& drive_text) {
  UtilityRoutines& routines = services_.routines();
  routines.OpenWindow(12, 26, 8, 30, kDiskPromptColour, 3, 2, 1);
  routines.PrintAt(13, 28, "Insert the disk containing", kDiskPromptColour);
  routines.PrintAt(14, 29, "KORINDEL.DAT in drive " + drive_text, kDiskPromptColour);
  routines.PrintAt(15, 33, "and press a key.", kDiskPromptColour);
  routines.PrintAt(17, 30, "(Press <ESC> to Abort)", kDiskPromptColour);
  const int key = routines.WaitKey();
  routines.CloseWindow();
  if (key == kEscape) AbortExit(context_.handoff);
}

void ChapterRun::SaveResults(const ChapterPlayer& player,
                             const std::function<void(state::PlayerRecord&)>& fill_fields) {
  if (player.champion) return;
  const bool graphics_chapter = chapter_ != 3;
  WithRecordOnDisk(
      save_trap_, player,
      [&](state::PlayerFile& file) {
        state::PlayerRecord record =
            save_trap_.Guard([&] { return file.Read(player.record_number); });
        fill_fields(record);
        save_trap_.Guard([&] { file.Write(player.record_number, record); });
      },
      graphics_chapter);
}

void ChapterRun::HandOnCapital(int capital) {
  WriteCapitalBytes(context_.handoff, capital);
}

void ChapterRun::HandOnTo(bool carry_on) {
  services_.routines().WriteHandoffByte(
      byte::kDispatch, carry_on ? DispatchCodeOfChapter(chapter_ + 1) : kDispatchStop);
}

int ChapterScore(int penalty) {
  int p = penalty;
  if (p > 50) {
    p = 50 + (p - 50) / 2;
    if (p > 100) p = 100;
  }
  return 100 - p;
}

}  // namespace korindel::common
