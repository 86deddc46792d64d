/*
 * Holds the fixed facts about the London places as compile-time data, keyed by the number shown on
 * the menu line. Code that treats a place specially compares against the named constants, and
 * PlaceNumbered turns the same number into a row of kPlaces. The constants, the order of the rows
 * and the numerals inside the menu texts therefore have to agree, and a row in the wrong position
 * would still compile.
 */
#pragma once

#include <array>
#include <string_view>

namespace korindel::episode3 {

// Sets the size of kPlaces. One row too many fails to compile, but one too few leaves a last place
// with empty texts, no cost and one half day.
inline constexpr int kPlaceCount = 36;

// The places by their numbers on the menu line.
namespace place {
// Each number is the row's index in kPlaces plus one. A place inserted in the middle would shift
// all the constants after it.
inline constexpr int kSomersetHouse = 1;
inline constexpr int kPublicRecordsOffice = 2;
inline constexpr int kLloyds = 3;
inline constexpr int kCoutts = 4;
inline constexpr int kWhitehall = 5;
inline constexpr int kSothebys = 6;
inline constexpr int kGreenwichObservatory = 7;
inline constexpr int kKewGardens = 8;
inline constexpr int kMetOffice = 9;
inline constexpr int kPlanetarium = 10;
inline constexpr int kAdmiralty = 11;
inline constexpr int kOldBailey = 12;
inline constexpr int kMaritimeMuseum = 13;
inline constexpr int kLondonTransport = 14;
inline constexpr int kDowningStreet = 15;
inline constexpr int kBurlingtonHouse = 16;
inline constexpr int kHarrods = 17;
inline constexpr int kBuckinghamPalace = 18;
inline constexpr int kStationeryOffice = 19;
inline constexpr int kGeographicalSociety = 20;
inline constexpr int kLondonAirport = 21;
inline constexpr int kHelicopterServices = 22;
inline constexpr int kLords = 23;
inline constexpr int kGuildhall = 24;
inline constexpr int kStockExchange = 25;
inline constexpr int kApsleyHouse = 26;
inline constexpr int kTransportMuseum = 27;
inline constexpr int kHattonGardens = 28;
inline constexpr int kBritishMuseum = 29;
inline constexpr int kFleetStreet = 30;
inline constexpr int kLibertys = 31;
inline constexpr int kTrafalgarSquare = 32;
inline constexpr int kBankOfEngland = 33;
inline constexpr int kBbc = 34;
inline constexpr int kMonument = 35;
inline constexpr int kLambethPalace = 36;
}  // namespace place

// One of the London places: its entry on the menu line, the heading of its
// visit, and what an ordinary visit costs and how long it takes.
struct Place {
  // The number is part of the text, so moving a place means editing it here as well.
  std::string_view menu_entry;
  // Kept apart from the menu entry because the two can differ in more than capitals: place 23 is
  // Lords on the menu but is headed with the test match score.
  std::string_view heading;
  // Charged as it stands only for places without a visit method of their own. The methods in
  // PlaceVisits return their own cost, so changing the 40 of London Airport here would not change
  // what the player pays there.
  int cost_pounds = 0;
  // Time in halves of a day, so 2 is a whole day. Unlike the cost, it is taken from this table for
  // every visit that is not refused.
  int half_days = 1;
};

// The places by number (index 0 is place 1). Where a visit's cost depends
// on what the player has done, the usual cost is given; the visit decides.
inline constexpr std::array<Place, kPlaceCount> kPlaces = {{
    {"1. Somerset House", "SOMERSET HOUSE", 20, 1},
    {"2. The Public Records Office", "THE PUBLIC RECORDS OFFICE", 20, 1},
    {"3. Lloyds", "LLOYDS", 20, 1},
    {"4. Coutts & Co.", "COUTTS & CO.", 20, 1},
    {"5. Whitehall", "WHITEHALL", 20, 1},
    {"6. Sotheby's", "SOTHEBY'S", 20, 1},
    {"7. Greenwich Observatory", "GREENWICH OBSERVATORY", 20, 2},
    {"8. Kew Gardens", "KEW GARDENS", 10, 1},
    {"9. The Meteorological Office", "THE METEOROLOGICAL OFFICE", 10, 1},
    {"10. The Planetarium", "LONDON PLANETARIUM", 20, 1},
    {"11. The Admiralty", "THE ADMIRALTY", 20, 1},
    {"12. The Old Bailey", "THE OLD BAILEY", 20, 1},
    {"13. National Maritime Museum", "THE NATIONAL MARITIME MUSEUM", 20, 2},
    {"14. London Transport", "LONDON TRANSPORT", 30, 1},
    {"15. No.10 Downing Street", "No.10 DOWNING STREET", 20, 1},
    {"16. Burlington House", "BURLINGTON HOUSE", 20, 1},
    {"17. Harrods", "HARRODS", 20, 1},
    {"18. Buckingham Palace", "BUCKINGHAM PALACE", 10, 1},
    {"19. The Stationary Office", "HER MAJESTY'S STATIONERY OFFICE", 10, 1},
    {"20. Royal Geographical Society", "THE ROYAL GEOGRAPHICAL SOCIETY", 10, 1},
    {"21. London Airport", "LONDON AIRPORT, HEATHROW", 40, 1},
    {"22. Helicopter Services Ltd.", "WHIRLIBIRDS INC.", 0, 1},
    {"23. Lords", "LATEST TEST MATCH SCORE", 30, 1},
    {"24. The Guildhall", "THE GUILDHALL", 20, 1},
    {"25. The Stock Exchange", "THE STOCK EXCHANGE", 20, 1},
    {"26. Apsley House", "APSLEY HOUSE", 10, 1},
    {"27. The Transport Museum", "THE BRITISH TRANSPORT MUSEUM", 20, 1},
    {"28. Hatton Gardens", "HATTON GARDENS", 10, 1},
    {"29. The British Museum", "THE BRITISH MUSEUM", 10, 1},
    {"30. Fleet Street", "FLEET STREET", 20, 1},
    {"31. Liberty's", "LIBERTY'S", 0, 1},
    {"32. Trafalgar Square", "TRAFALGAR SQUARE", 5, 1},
    {"33. The Bank of England", "THE BANK OF ENGLAND", 10, 1},
    {"34. The BBC", "BRITISH BROADCASTING CORPORATION", 20, 2},
    {"35. The Monument", "THE MONUMENT", 10, 1},
    {"36. Lambeth Palace", "LAMBETH PALACE", 10, 1},
}};

// The place of a number from 1 to 36.
constexpr const Place& PlaceNumbered(int number) {
  // Number 1 reads index 0 and number 36 reads index 35. The index is not checked at run time, and
  // 0 would turn into a huge unsigned value, so callers must keep to the range.
  return kPlaces[static_cast<std::size_t>(number - 1)];
}

}  // namespace korindel::episode3
