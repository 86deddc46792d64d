/*
 * Draws one of two fixed messages in a text window, puts a prompt on the bottom row and waits for
 * a key. The reason given to the constructor picks the message, and Run returns after the key,
 * whichever it was. The video mode is set before any drawing, as the rows and columns used are
 * those of the 80-column text screen.
 */
#include "driver/already_open_screen.h"

#include <string>

#include "common/program_services.h"

namespace korindel::driver {
namespace {

constexpr int kScreenColour = 0x30;  // black on cyan, as the sign-in
constexpr int kStatusColour = 0x4E;  // yellow on red, as the sign-in's row 25

void Centred(common::UtilityRoutines& routines, int row, const std::string& text) {
  // A text of 25 characters starts at 40 - 12 = 28 and ends at 52, inside the window's columns 14
  // to 67.
  routines.PrintAt(row, 40 - static_cast<int>(text.size()) / 2, text, kScreenColour);
}

}  // namespace

void AlreadyOpenScreen::Run(common::ProgramContext& context) {
  common::ProgramServices services(context);
  common::UtilityRoutines& routines = services.routines();
  context.machine.video().SetMode(platform::VideoMode::kText80);
  services.text().ShowCursor(false);
  routines.OpenWindow(7, 14, 11, 54, kScreenColour, 1, 2, 1);
  if (why_ == Why::kCannotLock) {
    Centred(routines, 9, "The game cannot keep your players safe");
    Centred(routines, 10, "in this folder: two games at once could");
    Centred(routines, 11, "write over each other's players here.");
    Centred(routines, 13, "Please ask a grown-up to start the game");
    Centred(routines, 14, "with a folder on this computer's own disk.");
  } else {
    Centred(routines, 9, "The game is open already,");
    Centred(routines, 10, "in another window on this computer.");
    Centred(routines, 12, "Please carry on playing there.");
    Centred(routines, 13, "To play here, end the game there first");
    Centred(routines, 14, "and then start it again here.");
  }
  // Colours the full row first, as the prompt printed next covers only part of it.
  routines.PrintAt(25, 1, std::string(80, ' '), kStatusColour);
  routines.PrintAt(25, 3, "Press a key to close this window", kStatusColour);
  routines.WaitKey();
}

}  // namespace korindel::driver
