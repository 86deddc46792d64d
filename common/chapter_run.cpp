/*
 * Brings a chapter in from the handoff block and takes its outcome back out. Run wraps the whole
 * body, StartUp turns the block into a ChapterPlayer, and SaveResults, HandOnCapital and HandOnTo
 * leave the results for the record and the next program. StartUp and SaveResults both reach the
 * player file through WithRecordOnDisk, which goes round with the disk prompt until the record is
 * found, but each brings its own error trap.
 */
#include "common/chapter_run.h"

#include <algorithm>
#include <optional>

#include "common/capital_bytes.h"
#include "common/exits.h"
#include "machine/keyboard.h"
#include "state/handoff_bytes.h"
#include "state/handoff_numbers.h"
#include "state/player_file.h"

namespace korindel::common {
namespace {

namespace byte = state::handoff_byte;

constexpr int kDiskPromptColour = 0x20;  // black on green
using platform::character::kEscape;

}  // namespace

namespace {

// The policy comes in by value, so the chapter's own settings keep their after_retry; only the
// copy for the save trap changes.
ErrorTrapPolicy RepeatingTheStep(ErrorTrapPolicy policy) {
  policy.after_retry = ErrorTrapPolicy::AfterRetry::kRepeatStep;
  return policy;
}

}  // namespace

ChapterRun::ChapterRun(ProgramServices& services, const ChapterSettings& settings)
    : services_(services),
      settings_(settings),
      trap_(services.machine(), services.routines(), services.handoff(), settings.trap,
            services.tell_parent()),
      save_trap_(services.machine(), services.routines(), services.handoff(),
                 RepeatingTheStep(settings.trap), services.tell_parent()) {}

// A PlainExit thrown at any depth of the body ends here and the closing steps still run. Any other
// exception passes through and skips them.
void ChapterRun::Run(const std::function<void()>& body) {
  try {
    body();
  } catch (const PlainExit&) {
  }
  platform::Machine& machine = services_.machine();
  machine.WaitUntilQuiet();
  machine.Play("mf");
  if (settings_.ends_in_text_mode) machine.video().SetMode(platform::VideoMode::kText80);
}

ChapterPlayer ChapterRun::StartUp() {
  UtilityRoutines& routines = services_.routines();
  // Checked before anything else is read, as the other bytes mean nothing to this chapter if the
  // block was meant for another program. AbortExit does not return.
  if (routines.ReadHandoffByte(byte::kDispatch) != settings_.dispatch_code) {
    AbortExit();
  }
  ChapterPlayer player;
  player.sex = static_cast<char>(routines.ReadHandoffByte(byte::kSex));
  // Returns before the record number and drive are read, so both keep their defaults; SaveResults
  // tests the same flag and never looks for a record.
  if (routines.ReadHandoffByte(byte::kChampion) == 1) {
    player.champion = true;
    player.name = "Champion";
    player.capital = 8000;
    player.level = 5;
    player.amount_one = 300;
    player.amount_two = 800;
    return player;
  }
  player.record_number =
      state::ReadNumber(services_.handoff(), state::handoff_number::kRecordNumber);
  player.capital = state::ReadNumber(services_.handoff(), state::handoff_number::kCapital);
  // A block no launcher wrote may hold any level; the chapters are built
  // for 1 to 5 only (at 0 chapter four's island never comes).
  player.level = std::clamp(routines.ReadHandoffByte(byte::kLevel), 1, 5);
  // The block holds these amounts in hundreds, as one byte each: 3 becomes 300 and 8 becomes 800.
  player.amount_one = routines.ReadHandoffByte(byte::kHelicopter) * 100;
  player.amount_two = routines.ReadHandoffByte(byte::kTicket) * 100;
  player.drive_text =
      std::string(1, static_cast<char>(routines.ReadHandoffByte(byte::kDriveLetter))) + ":";
  // The record number and drive text must be set by now, since the search and its prompt read them
  // from player while the callback fills in the record and name.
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
    // The first test matters when the record number is 0, which an empty file would otherwise
    // satisfy. With record 3 and a count of 2 the prompt comes up.
    if (count >= 1 && count >= player.record_number) {
      with_record(*file);
      return;
    }
    // Not the disk with the player on it: leave no empty file behind.
    const bool empty = trap.Guard([&] { return file->Empty(); });
    // Emptiness is asked while the file is open; then it is closed, so that it can be removed and
    // the disk changed during the prompt. A file with something in it is left alone.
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
  // Any key but ESC returns to the caller's loop, which opens the file afresh. The window is
  // closed first on either road.
  const int key = routines.WaitKey();
  routines.CloseWindow();
  if (key == kEscape) AbortExit();
}

void ChapterRun::SaveResults(const ChapterPlayer& player,
                             const std::function<void(state::PlayerRecord&)>& fill_fields) {
  if (player.champion) return;
  WithRecordOnDisk(
      save_trap_, player,
      [&](state::PlayerFile& file) {
        // Read afresh from the disk, not taken from player.record, so fields the chapter does not
        // fill keep what the file holds. Reading and writing are guarded apart: a repeated write
        // does not run fill_fields again.
        state::PlayerRecord record =
            save_trap_.Guard([&] { return file.Read(player.record_number); });
        fill_fields(record);
        save_trap_.Guard([&] { file.Write(player.record_number, record); });
      },
      settings_.disk_prompt_on_text_screen);
}

void ChapterRun::HandOnCapital(int capital) {
  WriteCapitalBytes(services_.handoff(), capital);
}

void ChapterRun::HandOnTo(bool carry_on) {
  services_.routines().WriteHandoffByte(byte::kDispatch,
                                        carry_on ? settings_.next_dispatch_code : kDispatchStop);
}

void ChapterRun::AbortExit() {
  common::AbortExit(services_.handoff());
}

// Whole-number halving drops an odd point: 30 scores 70, 51 still scores 50, and 80 becomes 50 +
// 15 = 65 and scores 35. From 152 up the halved sum passes 100, and the cap keeps the score from
// going below 0.
int ChapterScore(int penalty) {
  int p = penalty;
  if (p > 50) {
    p = 50 + (p - 50) / 2;
    if (p > 100) p = 100;
  }
  return 100 - p;
}

}  // namespace korindel::common
