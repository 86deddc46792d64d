#pragma once

#include <string_view>

#include "common/utility_routines.h"
#include "episode3/london_screen.h"
#include "episode3/london_state.h"
#include "machine/machine.h"
#include "state/handoff_block.h"

namespace korindel::episode3 {

// How a visit leaves the screen for the menu.
enum class VisitEnd {
  kOrdinary,  // the RETURN prompt, then the clean panel back
  kPurchase,  // the clean panel back at once
  kRefused,   // a beep; nothing was shown
};

// The visits to the 36 places: what each shows and plays, what it costs
// and how long it takes, and what the player learns or earns there.
class PlaceVisits {
 public:
  PlaceVisits(LondonState& state, LondonScreen& screen, platform::Machine& machine,
              common::UtilityRoutines& routines, state::HandoffBlock& handoff)
      : state_(state), screen_(screen), machine_(machine), routines_(routines), handoff_(handoff) {}

  VisitEnd VisitPlace(int index);

 private:
  // What a visit came to: its cost in pounds, and how it ends.
  struct Outcome {
    int cost_pounds = 0;
    VisitEnd end = VisitEnd::kOrdinary;
  };

  Outcome VisitLloyds();
  Outcome VisitSothebys();
  Outcome VisitMetOffice();
  Outcome VisitAdmiralty();
  Outcome VisitMaritimeMuseum();
  Outcome VisitDowningStreet();
  Outcome VisitGeographicalSociety();
  Outcome VisitLondonAirport();
  Outcome VisitHelicopterServices();
  Outcome VisitLords();
  Outcome VisitStockExchange();
  Outcome VisitHattonGardens();
  Outcome VisitBritishMuseum();
  Outcome VisitFleetStreet();
  Outcome VisitLibertys();
  Outcome VisitBbc();

  // The booking of the air ticket and the hire of the helicopter, each
  // written into the hand-off block the moment it is made.
  Outcome BookAirTicket();
  Outcome HireHelicopter();
  // Reads keys until one of the letters, in either case; ESC stops the game.
  char ReadLetter(std::string_view letters);

  void Show(VisitText steps);
  // A whole number from 0 to below `range`.
  int Chance(int range);

  LondonState& state_;
  LondonScreen& screen_;
  platform::Machine& machine_;
  common::UtilityRoutines& routines_;
  state::HandoffBlock& handoff_;
};

}  // namespace korindel::episode3
