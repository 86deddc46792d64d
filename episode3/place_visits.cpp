/*
 * Plays out one visit to a place, from its heading to its charge. VisitPlace prints the heading,
 * hands over to a method of its own for places whose visit can vary, shows a fixed text for the
 * rest, and then takes money and time in a single step. The visits affect one another through
 * state_: an achievement or flag set at one place opens or changes what another shows, as the
 * voyage from Lloyds does for the Met Office. Earnings are added inside the visit, while costs
 * travel back in the Outcome.
 */
#include "episode3/place_visits.h"

#include <string>

#include "common/exits.h"
#include "episode3/london_tunes.h"
#include "episode3/place_table.h"
#include "episode3/place_texts.h"
#include "machine/keyboard.h"
#include "state/handoff_bytes.h"

namespace korindel::episode3 {
namespace {

namespace text = place_text;

constexpr int kHeadingRow = 8;
using platform::character::kEscape;
constexpr int kTipLunchPounds = 20;
constexpr int kTipProfitPounds = 600;

// Bit 5 cleared: a lower-case letter becomes its capital.
char Capital(int character) {
  // For example 's', 0x73, becomes 'S', 0x53, and a capital stays as it is. Digits and signs are
  // changed too, so the result is good only for comparing with letters.
  return static_cast<char>(character & ~0x20);
}

}  // namespace

VisitEnd PlaceVisits::VisitPlace(int index) {
  // Tested before the heading is printed and before Spend, so a refused visit leaves the panel
  // alone and costs neither money nor time.
  if (index == place::kHelicopterServices && state_.has(Achievement::kHelicopter)) {
    machine_.Beep();
    return VisitEnd::kRefused;
  }
  const Place& place = PlaceNumbered(index);
  screen_.PrintCentred(kHeadingRow, place.heading);
  // Starts with the table's cost, which stands for the places in the default branch. Each of the
  // other cases replaces the whole outcome.
  Outcome outcome{.cost_pounds = place.cost_pounds, .end = VisitEnd::kOrdinary};
  switch (index) {
    case place::kLloyds:
      outcome = VisitLloyds();
      break;
    case place::kSothebys:
      outcome = VisitSothebys();
      break;
    case place::kMetOffice:
      outcome = VisitMetOffice();
      break;
    case place::kAdmiralty:
      outcome = VisitAdmiralty();
      break;
    case place::kMaritimeMuseum:
      outcome = VisitMaritimeMuseum();
      break;
    case place::kDowningStreet:
      outcome = VisitDowningStreet();
      break;
    case place::kGeographicalSociety:
      outcome = VisitGeographicalSociety();
      break;
    case place::kLondonAirport:
      outcome = VisitLondonAirport();
      break;
    case place::kHelicopterServices:
      outcome = VisitHelicopterServices();
      break;
    case place::kLords:
      outcome = VisitLords();
      break;
    case place::kStockExchange:
      outcome = VisitStockExchange();
      break;
    case place::kHattonGardens:
      outcome = VisitHattonGardens();
      break;
    case place::kBritishMuseum:
      outcome = VisitBritishMuseum();
      break;
    case place::kFleetStreet:
      outcome = VisitFleetStreet();
      break;
    case place::kLibertys:
      outcome = VisitLibertys();
      break;
    case place::kBbc:
      outcome = VisitBbc();
      break;
    default:
      // This list is indexed by place number like kPlaces, so place 36 reads element 35 and the
      // places with their own methods still count in the numbering.
      Show(text::kUnchangingVisits[static_cast<std::size_t>(index - 1)]);
      break;
  }
  // The time comes from the table even where the visit sets its own price: the chart at the
  // Geographical Society is free but still takes half a day.
  state_.Spend(outcome.cost_pounds, place.half_days);
  return outcome.end;
}

void PlaceVisits::Show(VisitText steps) {
  screen_.ShowSteps(steps, state_.display_name);
}

// Scales one random draw and cuts off the fraction: a draw of 0.5 with a range of 3 gives 1.5,
// hence 1.
int PlaceVisits::Chance(int range) {
  return static_cast<int>(machine_.random().Next() * range);
}

PlaceVisits::Outcome PlaceVisits::VisitLloyds() {
  Show(text::kLloyds);
  state_.Grant(Achievement::kVoyage);
  // The flag keeps the tune to the first visit. It also makes window 2 of LookupWindows available.
  if (!state_.register_seen) {
    state_.register_seen = true;
    screen_.PlayTune(tune::kItemFound);
  }
  return {.cost_pounds = 20};
}

PlaceVisits::Outcome PlaceVisits::VisitSothebys() {
  Show(text::kSothebys);
  if (state_.watch_sold) {
    Show(text::kSothebysNoMoreWatches);
  } else {
    // Set so that the watch sells once. The first visit earns 300 and costs 20, a gain of 280, and
    // later ones only cost.
    state_.watch_sold = true;
    state_.Earn(300);
    Show(text::kSothebysWatchSold);
  }
  return {.cost_pounds = 20};
}

PlaceVisits::Outcome PlaceVisits::VisitMetOffice() {
  Show(text::kMetOffice);
  if (!state_.has(Achievement::kVoyage)) {
    Show(text::kMetOfficeWithoutVoyage);
    return {.cost_pounds = 10};
  }
  // The tune belongs to the first success only, so the test has to come before Grant. After it the
  // achievement would always be there and the tune would never play.
  if (!state_.has(Achievement::kWeather)) screen_.PlayTune(tune::kItemFound);
  state_.Grant(Achievement::kWeather);
  state_.journal_read = true;
  Show(text::kMetOfficeWithVoyage);
  // The journal extract is a second page. Waiting for RETURN here lets the player finish reading
  // the first one before the main screen is restored.
  screen_.WaitForReturn(LondonScreen::kMenuRow);
  screen_.RestoreMainScreen();
  Show(text::kJournalExtract);
  return {.cost_pounds = 10};
}

PlaceVisits::Outcome PlaceVisits::VisitAdmiralty() {
  Show(text::kAdmiralty);
  if (!state_.lunch_taken) {
    state_.lunch_taken = true;
    // The lunch cancels the cost of 20, so the first visit is free in effect.
    state_.Earn(20);
    Show(text::kAdmiraltyLunch);
  }
  return {.cost_pounds = 20};
}

PlaceVisits::Outcome PlaceVisits::VisitMaritimeMuseum() {
  Show(text::kMaritimeMuseum);
  if (state_.specs_found) {
    Show(text::kMaritimeMuseumAgain);
  } else {
    state_.specs_found = true;
    Show(text::kMaritimeMuseumFirstVisit);
  }
  // Granted whichever text was shown, while specs_found picks the text and makes window 4
  // available.
  state_.Grant(Achievement::kSpeed);
  return {.cost_pounds = 20};
}

PlaceVisits::Outcome PlaceVisits::VisitDowningStreet() {
  Show(text::kDowningStreet);
  // One chance in three, at every visit until the tip is given.
  if (state_.tip == Tip::kNone && Chance(3) == 1) {
    state_.tip = Tip::kGiven;
    state_.Earn(kTipLunchPounds);
    Show(text::kDowningStreetTip);
  }
  return {.cost_pounds = 20};
}

PlaceVisits::Outcome PlaceVisits::VisitGeographicalSociety() {
  Show(text::kGeographicalSociety);
  // Either achievement is enough, so the visit is too soon only when both are missing. The cost is
  // then 10, against nothing when the chart is given and 20 afterwards.
  if (!state_.has(Achievement::kVoyage) && !state_.has(Achievement::kPort)) {
    Show(text::kGeographicalSocietyTooSoon);
    return {.cost_pounds = 10};
  }
  if (state_.chart_given) {
    Show(text::kGeographicalSocietyAgain);
    return {.cost_pounds = 20};
  }
  state_.chart_given = true;
  state_.Grant(Achievement::kMap);
  Show(text::kGeographicalSocietyChart);
  return {.cost_pounds = 0};
}

PlaceVisits::Outcome PlaceVisits::VisitLondonAirport() {
  Show(text::kLondonAirport);
  if (!state_.has(Achievement::kMap) && !state_.has(Achievement::kPort)) {
    Show(text::kLondonAirportTooSoon);
    return {.cost_pounds = 40};
  }
  if (state_.has(Achievement::kTicket)) {
    Show(text::kLondonAirportBooked);
    return {.cost_pounds = 20};
  }
  return BookAirTicket();
}

PlaceVisits::Outcome PlaceVisits::VisitHelicopterServices() {
  Show(text::kHelicopterOffer);
  return HireHelicopter();
}

// Asks for S or R and books the ticket at 800 or 1500 pounds. ESC leaves inside ReadLetter, before
// anything has been granted or recorded. The price returned is charged by VisitPlace.
PlaceVisits::Outcome PlaceVisits::BookAirTicket() {
  Show(text::kTicketOffer);
  screen_.PrintAt(15, 26, "Which size would you like? > ");
  screen_.ShowCursorAt(15, 56);
  const bool return_ticket = ReadLetter("SR") == 'R';
  screen_.HideCursor();
  state_.Grant(Achievement::kTicket);
  state_.ticket_price = return_ticket ? 1500 : 800;
  // The price goes over in hundreds so that it fits a byte: 1500 is written as 15 and 800 as 8.
  routines_.WriteHandoffByte(state::handoff_byte::kTicket, state_.ticket_price / 100);
  return {.cost_pounds = state_.ticket_price, .end = VisitEnd::kPurchase};
}

PlaceVisits::Outcome PlaceVisits::HireHelicopter() {
  screen_.PrintAt(19, 25, "Which size would you like? >  ");
  screen_.ShowCursorAt(19, 54);
  const char size = ReadLetter("SML");
  screen_.HideCursor();
  state_.Grant(Achievement::kHelicopter);
  // The letter can only be S, M or L here, so the last branch stands for L. The rates are handed
  // over as 2, 3 or 5.
  state_.helicopter_rate = size == 'S' ? 200 : size == 'M' ? 300 : 500;
  routines_.WriteHandoffByte(state::handoff_byte::kHelicopter, state_.helicopter_rate / 100);
  return {.cost_pounds = state_.helicopter_rate, .end = VisitEnd::kPurchase};
}

char PlaceVisits::ReadLetter(std::string_view letters) {
  for (;;) {
    const int character = machine_.ReadKey().character;
    if (character == kEscape) common::AbortExit(handoff_);
    const char letter = Capital(character);
    // An extended key has no character and arrives as 0, which is turned away before the letters
    // are compared.
    if (character != 0 && letters.find(letter) != std::string_view::npos) return letter;
  }
}

PlaceVisits::Outcome PlaceVisits::VisitLords() {
  // Chance(69) runs from 0 to 68, giving 31 to 99 runs, and the wickets come out from 1 to 10.
  const int runs = Chance(69) + 31;
  const int wickets = Chance(10) + 1;
  screen_.PrintCentred(
      10, "Australians - " + std::to_string(runs) + " for " + std::to_string(wickets) + " Wickets");
  Show(text::kLordsAfterScore);
  return {.cost_pounds = 30};
}

PlaceVisits::Outcome PlaceVisits::VisitStockExchange() {
  Show(text::kStockExchange);
  if (state_.tip == Tip::kGiven) {
    // The tip passes from none to given to used and never back, so it pays once, and Downing
    // Street, which asks for none, cannot give another.
    state_.tip = Tip::kUsed;
    state_.Earn(kTipProfitPounds);
    Show(text::kStockExchangeTip);
  } else {
    Show(text::kStockExchangeNoTime);
  }
  return {.cost_pounds = 20};
}

PlaceVisits::Outcome PlaceVisits::VisitHattonGardens() {
  Show(text::kHattonGardens);
  state_.Grant(Achievement::kRubyFacts);
  if (!state_.article_seen) {
    state_.article_seen = true;
    Show(text::kHattonGardensFirstVisit);
  }
  return {.cost_pounds = 10};
}

PlaceVisits::Outcome PlaceVisits::VisitBritishMuseum() {
  Show(text::kBritishMuseum);
  if (!state_.has(Achievement::kVoyage)) {
    Show(text::kBritishMuseumTooSoon);
    return {.cost_pounds = 10};
  }
  Show(text::kBritishMuseumPort);
  // Asked before Grant, as at the Met Office, so that the tune marks only the first find.
  if (!state_.has(Achievement::kPort)) screen_.PlayTune(tune::kItemFound);
  state_.Grant(Achievement::kPort);
  return {.cost_pounds = 10};
}

PlaceVisits::Outcome PlaceVisits::VisitFleetStreet() {
  Show(text::kFleetStreet);
  if (!state_.story_sold) {
    state_.story_sold = true;
    state_.Earn(600);
    Show(text::kFleetStreetStorySold);
  }
  return {.cost_pounds = 20};
}

PlaceVisits::Outcome PlaceVisits::VisitLibertys() {
  const int item = Chance(5);
  // Gives a price from 21 to 70 pounds. The same value is shown and returned, so the player is
  // charged what the screen says.
  const int price = Chance(50) + 21;
  Show(text::kLibertys);
  screen_.PrintCentred(15, text::kLibertysItems[static_cast<std::size_t>(item)]);
  screen_.PrintCentred(17, "at a cost of \x9c" + std::to_string(price));
  screen_.PlayTune(5);
  return {.cost_pounds = price};
}

PlaceVisits::Outcome PlaceVisits::VisitBbc() {
  Show(text::kBbc);
  if (!state_.bbc_invited) {
    state_.bbc_invited = true;
    Show(text::kBbcInvitation);
  }
  return {.cost_pounds = 20};
}

}  // namespace korindel::episode3
