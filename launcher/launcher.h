#pragma once

#include <optional>
#include <string>

#include "common/error_trap.h"
#include "common/program.h"
#include "common/program_services.h"
#include "launcher/field_editor.h"
#include "state/player_file.h"

namespace korindel::launcher {

// The launcher `korindel`: signs the player in by name (and a new player
// by age and sex), keeps the record in korindel.dat, offers a returning
// player the next chapter, tells a finished player the final score, and
// fills the hand-off block for the driver.
class Launcher final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override;
};

// One run of the launcher, with everything it keeps while it runs.
class SignIn {
 public:
  explicit SignIn(common::ProgramContext& context);
  void Run();

 private:
  // The player as the sign-in comes to know them.
  struct Player {
    std::string typed_name;
    int record_number = 0;
    int age = 0;
    int level = 1;
    char sex = 'M';
    int capital = 0;
    int chapters_done = 0;
    bool gold = false;
    bool solved = false;
    state::PlayerRecord record;
  };

  void DrawScreen();
  // Each question returns nothing when the player pressed ESC.
  std::optional<std::string> AskName();
  std::optional<int> AskAge();
  std::optional<char> AskSex();
  std::optional<std::string> AskAt(int row, int column, int width, const char* default_text);
  void PlayGreetingTune();
  void GreetReturningPlayer(Player& player);
  void WriteFreshRecord(Player& player);
  void ForgetAnotherPlayersBlock(const Player& player);
  void HandOff(const Player& player);
  void Finish();
  void WriteCentred(int row, const std::string& text);
  int ScreenColour() const;

  common::ProgramServices services_;
  common::ErrorTrap trap_;
  FieldEditor editor_;
  std::optional<state::PlayerFile> file_;
  // The answer that ends the run without touching byte 16 (ESC at the
  // carry-on and start-again questions).
  bool left_unchanged_ = false;
};

}  // namespace korindel::launcher
