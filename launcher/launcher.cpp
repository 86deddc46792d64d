/*
 * Signs a player in at the title window and leaves the result in the hand-off block. A name found
 * in the player file brings its record back, while an unknown name leads to the age and sex
 * questions and a new record. Both paths fill one Player, which HandOff copies into the block
 * last, after the dispatch byte has been chosen. File work runs inside the error trap, and ESC at
 * a question ends the run before HandOff.
 */
#include "launcher/launcher.h"

#include <cctype>

#include "common/capital_bytes.h"
#include "common/exits.h"
#include "common/tune.h"
#include "launcher/age_and_level.h"
#include "launcher/greeting_tune.h"
#include "machine/letter_case.h"
#include "state/handoff_bytes.h"
#include "state/handoff_numbers.h"

namespace korindel::launcher {
namespace {

namespace byte = state::handoff_byte;

// What the chapters and the launcher's notes leave in the block beyond the
// bytes every sign-in writes: the variant, the Champion flag, the note to
// the driver and the later chapters' amounts and scores.
constexpr int kBytesOfAPlayer[] = {
    byte::kChapterTwoVariant, byte::kChampion, byte::kLauncherNote,
    byte::kHelicopter,        byte::kTicket,   byte::kChapterThreeScore,
    byte::kChapterFourScore};
constexpr int kLauncherColour = 0x30;  // black on cyan
constexpr int kStatusColour = 0x4E;    // yellow on red
// The pound sign in the PC's own character set, code page 437.
constexpr char kPound = '\x9C';
constexpr const char* kHelpName = "KORINDEL";

// The trap's colour for the launcher, which also becomes the colour of
// its texts after a retry.
common::ErrorTrapPolicy LauncherTrapPolicy() {
  return {.switch_to_text_mode = false,
          .retry_box_colour = 0x70,
          .after_retry = common::ErrorTrapPolicy::AfterRetry::kRepeatStep};
}

}  // namespace

// PlainExit ends the run quietly here; any other exception passes on to the caller. The SignIn is
// a temporary, so nothing it holds carries over to another run.
void Launcher::Run(common::ProgramContext& context) {
  try {
    SignIn(context).Run();
  } catch (const common::PlainExit&) {
  }
}

// The trap and the editor are built from services_, so services_ must stay declared before them in
// the class. The help callback keeps this, which ties it to this SignIn's lifetime.
SignIn::SignIn(common::ProgramContext& context)
    : services_(context),
      trap_(context.machine, services_.routines(), context.handoff, LauncherTrapPolicy(),
            context.tell_parent),
      editor_(context.machine, services_.text(),
              [this] { services_.toolkit().Help(1, kHelpName); }) {}

// Asked afresh for each text, so once the trap has shown its retry box, later texts take the box's
// colour instead of black on cyan.
int SignIn::ScreenColour() const {
  return trap_.retry_box_shown() ? LauncherTrapPolicy().retry_box_colour : kLauncherColour;
}

// Half the length is rounded down: 20 characters start at column 30 and end at 49, and 21 also
// start at 30 but end at 50.
void SignIn::WriteCentred(int row, const std::string& text) {
  services_.routines().PrintAt(row, 40 - static_cast<int>(text.size()) / 2, text, ScreenColour());
}

void SignIn::Run() {
  common::UtilityRoutines& routines = services_.routines();
  // Checked before anything is drawn, so a start with another dispatch code leaves without opening
  // the window.
  if (routines.ReadHandoffByte(byte::kDispatch) != common::kDispatchLauncher) {
    common::AbortExit(services_.handoff());
  }
  DrawScreen();
  // Built here and not in the constructor, so that a failure to open the file falls to the trap.
  // Every later use of file_ relies on this step having succeeded.
  trap_.Guard([&] { file_.emplace(services_.disk()); });

  Player player;
  const auto name = AskName();
  // The code below dereferences name, so it relies on AbortExit not returning. The window is
  // closed first, as on every other way out from here on.
  if (!name) {
    routines.CloseWindow();
    common::AbortExit(services_.handoff());
  }
  player.typed_name = *name;
  const std::optional<int> found = trap_.Guard([&] { return file_->FindByName(*name); });
  // Taken before any record is written, so that count + 1 is the number after the last one; with
  // 12 records a new player becomes 13.
  const int count = trap_.Guard([&] { return file_->Count(); });

  if (found) {
    PlayGreetingTune();
    player.record_number = *found;
    player.record = trap_.Guard([&] { return file_->Read(*found); });
    player.chapters_done = player.record.chapters_done();
    player.capital = player.record.capital();
    player.level = player.record.level();
    player.age = player.record.age();
    player.sex = player.record.sex();
    // Only the greeting of a finished player looks at these two flags. HandOff sends the same two
    // amounts on as the helicopter and ticket bytes.
    player.gold = player.record.amount_one() != 0;
    player.solved = player.record.amount_two() != 0;
    if (player.chapters_done != 0) {
      GreetReturningPlayer(player);
      // ESC at the greeting's question skips HandOff and the closing pause, so the block and the
      // record stay as they were.
      if (left_unchanged_) {
        routines.CloseWindow();
        return;
      }
    } else {
      // A known player with no chapter completed is not questioned again: the stored level, age
      // and sex go into the fresh record.
      WriteFreshRecord(player);
    }
  } else {
    const auto age = AskAge();
    if (!age) {
      routines.CloseWindow();
      common::AbortExit(services_.handoff());
    }
    player.age = *age;
    player.level = LevelForAge(*age);
    const auto sex = AskSex();
    if (!sex) {
      routines.CloseWindow();
      common::AbortExit(services_.handoff());
    }
    player.sex = *sex;
    player.record_number = count + 1;
    WriteFreshRecord(player);
  }
  HandOff(player);
  Finish();
}

void SignIn::DrawScreen() {
  common::UtilityRoutines& routines = services_.routines();
  services_.text().ShowCursor(false);
  routines.OpenWindow(7, 14, 15, 54, kLauncherColour, 1, 2, 1);
  routines.PrintAt(25, 1, std::string(80, ' '), kStatusColour);
  routines.PrintAt(25, 3, "Press <F1> for Help, <ESC> to Abort", kStatusColour);
}

std::optional<std::string> SignIn::AskAt(int row, int column, int width, const char* default_text) {
  services_.text().Locate(row, column);
  const EditedField field = editor_.Edit(width, default_text);
  if (field.exit.escape) return std::nullopt;
  return field.text;
}

std::optional<std::string> SignIn::AskName() {
  services_.routines().PrintAt(10, 29, "Please type in your Name", ScreenColour());
  for (;;) {
    const auto typed = AskAt(12, 35, 10, "");
    if (!typed) return std::nullopt;
    // The field comes back padded to its full width, so it is trimmed before the test; a name of
    // blanks alone gets a beep and another try.
    const std::string name = state::TrimmedName(*typed);
    if (!name.empty()) return name;
    services_.machine().Beep();
  }
}

std::optional<int> SignIn::AskAge() {
  for (;;) {
    services_.routines().PrintAt(14, 31, "How old are you?", ScreenColour());
    const auto typed = AskAt(14, 48, 2, "");
    if (!typed) return std::nullopt;
    // Keeps the last two characters whatever the length: "12" becomes "  12" and loses its first
    // two, leaving "12", while a lone "7" would become " 7".
    const std::string last_two = ("  " + *typed).substr(typed->size());
    services_.routines().PrintAt(14, 48, last_two, ScreenColour());
    const int age = AgeFromTyped(last_two);
    // Text without a number reads as 0 and is refused along with negative ages, so the level is
    // worked out from 1 or more.
    if (age >= 1) return age;
    services_.machine().Beep();
  }
}

std::optional<char> SignIn::AskSex() {
  services_.routines().PrintAt(16, 27, "Are you a Boy or a Girl?", ScreenColour());
  const auto typed = AskAt(16, 52, 1, "");
  if (!typed) return std::nullopt;
  const char answer = platform::UpperCase((*typed)[0]);
  // Every other key, the blank of an empty answer included, counts as a boy. The shown "Boy " is
  // padded to the width of "Girl".
  const bool girl = answer == 'G' || answer == 'W' || answer == 'F';
  services_.routines().PrintAt(16, 52, girl ? "Girl" : "Boy ", ScreenColour());
  return girl ? 'F' : 'M';
}

void SignIn::PlayGreetingTune() {
  common::PlayTune(services_.machine(), kGreetingTune);
}

void SignIn::GreetReturningPlayer(Player& player) {
  common::UtilityRoutines& routines = services_.routines();
  const int c = player.chapters_done;
  WriteCentred(10, "Hello, " + player.typed_name + ", last time you played this");
  if (c != 5) {
    WriteCentred(11, "game, you had just completed Chapter " + std::to_string(c) + ",");
    WriteCentred(12, std::string("with ") + kPound + std::to_string(player.capital) +
                         " of your capital left.");
    WriteCentred(14, "Do you want to carry on from where");
    routines.PrintAt(15, 26, "you left off? > ", ScreenColour());
    const auto answer = AskAt(15, 42, 1, "Y");
    if (!answer) {
      left_unchanged_ = true;
      return;
    }
    // Comes after the ESC test, so that leaving changes nothing, and before the note is written,
    // because it may set that very byte to 0.
    ForgetAnotherPlayersBlock(player);
    // Only Y carries on; a cleared field counts as no. After chapter 2 a yes dispatches chapter 3
    // with note 5, while a no dispatches the launcher with note 2.
    if (platform::UpperCase((*answer)[0]) == 'Y') {
      routines.WriteHandoffByte(byte::kDispatch, common::DispatchCodeOfChapter(c + 1));
      routines.WriteHandoffByte(byte::kLauncherNote, 5);
    } else {
      routines.WriteHandoffByte(byte::kDispatch, common::kDispatchLauncher);
      routines.WriteHandoffByte(byte::kLauncherNote, c);
    }
    return;
  }
  // The score moves up when a line is left out: it stands on row 14 with both lines and on row 12
  // with neither, always above the question on row 15.
  int row = 11;
  WriteCentred(row++, "game, you got right through to the end");
  if (player.solved) WriteCentred(row++, "You solved the mystery of the Korindel");
  if (player.gold) WriteCentred(row++, "and found yourself a chest of Gold.");
  WriteCentred(row,
               "Your final score was" + HundredthsAsPrinted(player.record.final_score()) + "%");
  routines.PrintAt(15, 23, "Do you want to start again? > ", ScreenColour());
  const auto answer = AskAt(15, 54, 1, "Y");
  if (!answer) {
    left_unchanged_ = true;
    return;
  }
  ForgetAnotherPlayersBlock(player);
  // Here only N declines, and any other answer starts again, the reverse of the carry-on question.
  if (platform::UpperCase((*answer)[0]) == 'N') {
    routines.WriteHandoffByte(byte::kDispatch, common::kDispatchLauncher);
    routines.WriteHandoffByte(byte::kChampion, 1);
    routines.WriteHandoffByte(byte::kLauncherNote, 5);
    return;
  }
  WriteCentred(17, "Right, starting again from scratch");
  WriteFreshRecord(player);
}

void SignIn::ForgetAnotherPlayersBlock(const Player& player) {
  // The block still names the child who played before in this sitting: a
  // finished player's Champion flag and their later bytes are theirs, not
  // this child's, whose chapters must be saved.
  common::UtilityRoutines& routines = services_.routines();
  // The comparison works only while the block still holds the earlier record number, so this must
  // run before HandOff overwrites it. For the same player the bytes are kept.
  if (state::ReadNumber(services_.handoff(), state::handoff_number::kRecordNumber) ==
      player.record_number) {
    return;
  }
  for (const int k : kBytesOfAPlayer) routines.WriteHandoffByte(k, 0);
}

// Level, age and sex must be set beforehand. With chapters_done back at 0, HandOff leaves out the
// later chapters' bytes. Level 4, for instance, gives a capital of 9000.
void SignIn::WriteFreshRecord(Player& player) {
  ForgetAnotherPlayersBlock(player);
  player.chapters_done = 0;
  player.capital = CapitalForLevel(player.level);
  player.record =
      state::PlayerRecord::Fresh(player.typed_name, player.level, player.age, player.sex);
  trap_.Guard([&] { file_->Write(player.record_number, player.record); });
  services_.routines().WriteHandoffByte(byte::kDispatch, common::DispatchCodeOfChapter(1));
}

void SignIn::HandOff(const Player& player) {
  common::UtilityRoutines& routines = services_.routines();
  state::WriteNumber(services_.handoff(), state::handoff_number::kRecordNumber,
                     player.record_number);
  common::WriteCapitalBytes(services_.handoff(), player.capital);
  routines.WriteHandoffByte(byte::kLevel, player.level);
  routines.WriteHandoffByte(byte::kAge, player.age);
  routines.WriteHandoffByte(byte::kSex, player.sex);
  const state::PlayerRecord& record = player.record;
  // The tests build on one another: a player with three chapters done passes this one and the
  // next, but not the last.
  if (player.chapters_done >= 2) {
    routines.WriteHandoffByte(byte::kChapterTwoVariant, record.chapter_two_variant());
    routines.WriteHandoffByte(byte::kChapterTwoScore, record.chapter_two_score());
  }
  if (player.chapters_done >= 3) {
    routines.WriteHandoffByte(byte::kHelicopter, record.amount_one());
    routines.WriteHandoffByte(byte::kTicket, record.amount_two());
    routines.WriteHandoffByte(byte::kChapterThreeScore, record.chapter_three_score());
  }
  if (player.chapters_done >= 4)
    routines.WriteHandoffByte(byte::kChapterFourScore, record.chapter_four_score());
}

void SignIn::Finish() {
  // Keeps the last messages on the screen for a moment before the window goes.
  services_.routines().Delay(2.0f);
  services_.routines().CloseWindow();
}

}  // namespace korindel::launcher
