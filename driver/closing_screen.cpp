/*
 * Shows the farewell only when byte 16 holds '5', then waits for a key. Any other code ends the
 * run before the screen is touched. Both ways out leave '9' in byte 16, so the driver stops.
 */
#include "driver/closing_screen.h"

#include <string>

#include "common/program_services.h"

namespace korindel::driver {
namespace {

constexpr int kBoxColour = 0x1E;   // yellow on blue
constexpr int kTextColour = 0x1F;  // white on blue

void Centred(common::UtilityRoutines& routines, int row, const std::string& text, int colour) {
  // Counting from 41 puts a text of even length evenly about the screen's middle: 38 letters run
  // from column 22 to column 59.
  routines.PrintAt(row, 41 - static_cast<int>(text.size()) / 2, text, colour);
}

}  // namespace

void ClosingScreen::Run(common::ProgramContext& context) {
  common::ProgramServices services(context);
  common::UtilityRoutines& routines = services.routines();
  constexpr int kDispatch = state::HandoffBlock::kDispatchByte;
  if (routines.ReadHandoffByte(kDispatch) != kDispatchCode) {
    routines.WriteHandoffByte(kDispatch, common::kDispatchStop);
    return;
  }
  context.machine.video().SetMode(platform::VideoMode::kText80);
  services.text().ShowCursor(false);
  routines.OpenWindow(8, 12, 9, 58, kBoxColour, 2, 2, 1);
  Centred(routines, 10, "You have come to the end of this disk.", kTextColour);
  Centred(routines, 12, "The adventure continues beyond this disk.", kTextColour);
  Centred(routines, 14, "Press a key", kBoxColour);
  routines.WaitKey();
  routines.WriteHandoffByte(kDispatch, common::kDispatchStop);
}

}  // namespace korindel::driver
