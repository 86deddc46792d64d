#pragma once

#include <functional>
#include <string>

#include "common/error_trap.h"
#include "common/program.h"
#include "common/program_services.h"
#include "state/player_file.h"
#include "state/player_record.h"

namespace korindel::common {

// The player a chapter plays for, as its start-up found them.
struct ChapterPlayer {
  std::string name;
  int capital = 0;
  int level = 1;
  char sex = 'M';
  int record_number = 0;   // not set in Champion mode
  std::string drive_text;  // the drive letter and ':', for the disk prompt
  bool champion = false;
  // The player's record as the start-up read it (blank in Champion mode).
  state::PlayerRecord record;
  // Chapter four only: the helicopter rate and the ticket price, in pounds.
  int amount_one = 0;
  int amount_two = 0;
};

// What a chapter tells the shared start-up and close-down about itself.
struct ChapterSettings {
  // Byte 16 that starts the chapter, and byte 16 when the player carries on.
  int dispatch_code = 0;
  int next_dispatch_code = kDispatchStop;
  // How its error trap shows an error and carries on after a retry.
  ErrorTrapPolicy trap;
  // Whether it goes back to the 80-column text mode at its end.
  bool ends_in_text_mode = false;
  // Whether its screen is a picture, so that the save's disk prompt clears
  // it to the text mode first.
  bool disk_prompt_on_text_screen = false;
};

// How a chapter program starts and ends, the same in all four: the
// dispatch check, Champion mode or the player file on its disk, the save of
// results and the two exits.
class ChapterRun {
 public:
  ChapterRun(ProgramServices& services, const ChapterSettings& settings);

  ErrorTrap& trap() { return trap_; }

  // Runs the chapter's body through the exits: whichever way it ends (the
  // abort exit, the plain exit or simply returning), the background music
  // is heard to its end and music goes back to the foreground; a chapter
  // that ends in the text mode goes back to 80 columns.
  void Run(const std::function<void()>& body);

  // The start-up: a wrong dispatch code leaves through the abort exit; in
  // Champion mode no file is opened; otherwise the player's record must be
  // on the disk, with the disk prompt until it is (ESC aborts).
  ChapterPlayer StartUp();

  // The save of a completed chapter, after byte 16 is written: the
  // record is read, the chapter's fields filled in, and written back at the
  // same number. Nothing is opened in Champion mode.
  void SaveResults(const ChapterPlayer& player,
                   const std::function<void(state::PlayerRecord&)>& fill_fields);

  // Bytes 3 and 4: the capital the next chapter starts with (a debt as
  // nothing, see WriteCapitalBytes).
  void HandOnCapital(int capital);

  // Byte 16 after the closing question: the next chapter, or stop.
  void HandOnTo(bool carry_on);

  // The abort exit: the player stopped the game.
  [[noreturn]] void AbortExit();

 private:
  // Opens the player file until it holds the record, asking for the disk.
  // Calls with_record on the open file; the file is closed after.
  void WithRecordOnDisk(ErrorTrap& trap, const ChapterPlayer& player,
                        const std::function<void(state::PlayerFile&)>& with_record,
                        bool clear_to_text_mode);
  void DiskPrompt(const std::string& drive_text);

  ProgramServices& services_;
  ChapterSettings settings_;
  ErrorTrap trap_;
  // The save of results always repeats a step the player has put right:
  // ending the chapter there would lose the chapter just completed.
  ErrorTrap save_trap_;
};

// A chapter's score from its penalty: the first 50 points count fully,
// those above count half, and a penalty of 150 or more leaves nothing.
int ChapterScore(int penalty);

}  // namespace korindel::common
