/*
 * Supplies the wording and tunes of the visits as constant arrays of steps, in the order in which
 * they are to be gone through. A visit that stays the same has a single array, found in
 * kUnchangingVisits by its place number minus one. Where a visit has several endings, an opening
 * array holds what they share, and the ending usually takes up the text on the rows below it.
 * Amounts of money are typed into the wording and not read from kPlaces, so a changed price has to
 * be changed in both tables.
 */
#pragma once

#include <array>

#include "episode3/place_table.h"
#include "episode3/visit_step.h"

// What each visit shows and plays after its heading, row by row. Where a
// visit has cases, each case has its own steps; the visit picks them.
// (The pound sign is code page 437's 156; a digit after it starts a new
// literal so that it is not read as part of the escape.)
namespace korindel::episode3::place_text {

// The tune's place in the array is its place in the visit: this one comes after row 12 and before
// row 14. Row 13 has no step, so nothing is written there.
inline constexpr VisitStep kSomersetHouse[] = {
    Line(10, "This is the National Registry Office, where"),
    Line(11, "people can consult the registers of Births,"),
    Line(12, "Marriages and Deaths."),
    Tune(22),
    Line(14, "But, unfortunately, not about ships!"),
    Line(16,
         "Your trip here has cost \x9c"
         "20"),
};

// The first row has no subject of its own. It reads on from the heading in kPlaces, THE PUBLIC
// RECORDS OFFICE, so rewording that heading can break this sentence.
inline constexpr VisitStep kPublicRecordsOffice[] = {
    Tune(20),
    Line(10, "is the depository for papers dealing with the"),
    Line(11, "History of the United Kingdom. All Government"),
    Line(12, "papers more than thirty years old are here as"),
    Line(13, "well as such documents as Magna Carta. Though"),
    Line(14, "it is well worth visiting, you see nothing of"),
    Line(15, "relevence to your immediate purposes. A waste"),
    Line(16,
         "of time, I'm afraid, at a cost of \x9c"
         "20"),
};

// These steps give no result and change no state. F2 opens the shipping register only when
// register_seen is set, which is left to the code that runs the visit.
inline constexpr VisitStep kLloyds[] = {
    Tune(1),
    Tune(2),
    Line(10, "Lloyds have for many years been involved in the"),
    Line(11, "Insurance of ships and their cargoes. They keep"),
    Line(12, "extensive records and you have no difficulty in"),
    Line(13, "finding information, concerning the last voyage"),
    Line(14, "of the `Sea Witch'"),
};

// Reads on from the heading, COUTTS & CO. On row 17 the comma and blank that end the first piece
// and the full stop that makes up the second are the punctuation round what NamedLine puts between
// them.
inline constexpr VisitStep kCoutts[] = {
    Line(10, "is a Bank, with its headquarters in the Strand."),
    Line(11, "The building is well worth having a look at, it"),
    Line(12, "is the bank the Queen herself uses, but"),
    Line(13, "you will not find any of the information needed"),
    Line(14, "in here."),
    Tune(21),
    Line(16, "An expensive excursion, with no benefit to your"),
    NamedLine(17,
              "quest, costing you \x9c"
              "20, ",
              "."),
};

// Also reads on from its heading. No amount appears here, so the 20 pounds in kPlaces can change
// without touching this text.
inline constexpr VisitStep kWhitehall[] = {
    Tune(24),
    Line(10, "is the road which links Trafalgar Square and the"),
    Line(11, "Houses of Parliament. This is the area, in which"),
    Line(12, "most of the Government offices are situated, and"),
    Line(13, "the term, `Whitehall', is often used to refer to"),
    Line(14, "the Government for this reason."),
    Line(16, "It is unlikely that any useful information could"),
    Line(17, "be obtained here. Another wasted journey."),
};

// The opening that both endings share. It stops at row 12 and they start at row 14, so one more
// row of text here would use up the blank row between them.
inline constexpr VisitStep kSothebys[] = {
    Tune(1),
    Tune(2),
    Line(10, "Sothebys is a well known firm of Auctioneers and"),
    Line(11, "Valuers, which specialises in Antiques and Works"),
    Line(12, "of Art."),
};
// The 300 pounds are money the player receives, not the cost of the visit, which this ending
// leaves unmentioned.
inline constexpr VisitStep kSothebysWatchSold[] = {
    Line(14, "Although you do not obtain any information which"),
    Line(15, "helps, you do manage to dispose of an old pocket"),
    Line(16,
         "watch for \x9c"
         "300."),
    Tune(21),
};
// Takes the same rows as the sale, 14 to 16, so just one of the two endings can stand under the
// opening. Its 20 pounds agree with the cost in kPlaces.
inline constexpr VisitStep kSothebysNoMoreWatches[] = {
    Line(14, "Unfortunately, you have no more watches to sell,"),
    Line(15, "so this visit only serves to reduce your capital"),
    Line(16,
         "by a further \x9c"
         "20."),
};

// The whole day and the 20 pounds both repeat the place table, which gives this visit 2 half days
// and a cost of 20; changing either one there makes the last two rows untrue.
inline constexpr VisitStep kGreenwichObservatory[] = {
    Line(10, "Greenwich was the old Royal Observatory and each"),
    Line(11, "day at 1.00pm, a Red Ball is lowered down a mast"),
    Line(12, "as a Time Signal. The building is located on the"),
    Line(13, "Greenwich Meridian, longitude 0,00, and performs"),
    Line(14, "an important role in setting a standard time for"),
    Line(15, "the whole world."),
    Tune(26),
    Line(16, "But you cannot find what you need here. The trip"),
    Line(17,
         "has taken a whole day, and cost you \x9c"
         "20."),
};

// The morning of row 14 is the single half day that kPlaces gives this visit, and the 10 pounds
// are its cost there.
inline constexpr VisitStep kKewGardens[] = {
    Line(10, "Weather is always important to Gardeners, but"),
    Line(11, "they cannot help you to discover in what kind"),
    Line(12, "of weather the `Sea Witch' sailed."),
    Tune(25),
    Line(14, "Still, you have an enjoyable morning with the"),
    Line(15,
         "tropical trees, and it only costs you \x9c"
         "10."),
};

// Common to both endings, which begin at row 15 and differ by whether the player already knows
// where the ship sailed.
inline constexpr VisitStep kMetOffice[] = {
    Line(10, "Although the `Met' is chiefly concerned with"),
    Line(11, "forecasting the weather, a lot of records of"),
    Line(12, "weather conditions in the past, from various"),
    Line(13, "parts of the world are kept here."),
};
// Shown instead of kMetOfficeWithVoyage, on the same rows 15 and 16. Nothing in it leads on to the
// journal extract.
inline constexpr VisitStep kMetOfficeWithoutVoyage[] = {
    Line(15, "Unfortunately you do not yet know which part"),
    Line(16, "of the world to ask about."),
};
// The trailing dots lead on to kJournalExtract, which cannot simply be added below: its rows run
// from 8 to 16 and would overwrite both the opening and this ending.
inline constexpr VisitStep kMetOfficeWithVoyage[] = {
    Line(15, "You are very lucky and obtain some extremely"),
    Line(16, "useful information...."),
};
// Begins at row 8, two rows above the first text row of the visits, so it is a page of its own and
// not a continuation. Force 10 is the figure to take to the Beaufort table on F3, where it means
// 55 to 63 knots; LookupWindows opens that table only once journal_read is set.
inline constexpr VisitStep kJournalExtract[] = {
    Line(8, "EXTRACT FROM THE NAVAL JOURNAL"),
    Line(9, "September 1767"),
    Line(11, "For most of this month a fierce Gale has"),
    Line(12, "been raging in the South Atlantic Ocean."),
    Line(13, "At times it reached 70mph, and was never"),
    Line(14, "less than 50. It has been estimated that"),
    Line(15, "winds of force 10 on the Beaufort scale,"),
    Line(16, "have been blowing all month."),
};

// Row 15 has fixed text on both sides of the inserted name: 20 characters before it and 13 after
// it. A name of 10 letters therefore makes a row of 43, about as long as its neighbours, and a
// much longer one sticks out.
inline constexpr VisitStep kPlanetarium[] = {
    Tune(1),
    Tune(2),
    Line(10, "The Planetarium is situated in Baker Street,"),
    Line(11, "next to a famous waxworks. You can watch"),
    Line(12, "projections of the stars and their movements"),
    Line(13, "in Three Dimensions. It is certainly worth a"),
    Line(14, "visit, but not for the information which you"),
    NamedLine(15, "need at the moment, ", ", I'm afraid."),
    Line(17,
         "Another morning wasted and another \x9c"
         "20 gone!"),
};

// Row 15 has no full stop, so that kAdmiraltyLunch can go on with the same sentence on row 16.
inline constexpr VisitStep kAdmiralty[] = {
    Tune(8),
    Line(10, "The Admiralty deals with ships of the Royal"),
    Line(11, "Navy, and it seems that the Sea Witch was a"),
    Line(12, "Merchantman of the East India Company."),
    Line(15, "Their Lordships regret they cannot help you"),
};
// Begins in the middle of a sentence and makes sense only straight after row 15 of kAdmiralty.
inline constexpr VisitStep kAdmiraltyLunch[] = {
    Line(16, "but at least they stand you a good lunch, a"),
    Line(17, "great help considering your dwindling cash."),
};

inline constexpr VisitStep kOldBailey[] = {
    Tune(11),
    Line(10, "This is the Central Criminal Court for the"),
    Line(11, "metropolis. I assume that you are paying a"),
    Line(12, "visit out of curiosity, since they usually"),
    Line(13, "deal with the more serious cases, not just"),
    Line(14, "Parking Offences."),
    Line(16, "An interesting, but not a very useful trip"),
    Line(17,
         "which has cost you another \x9c"
         "20."),
};

// Row 12 breaks off after "drawings of", and both endings supply the next word, "ships", at row
// 13. A new ending has to begin with a word that completes the sentence too.
inline constexpr VisitStep kMaritimeMuseum[] = {
    Tune(8),
    Line(10, "This stands alongside the river at Greenwich"),
    Line(11, "and was designed by Inigo Jones in 1635. It has"),
    Line(12, "a large collection of books and drawings of "),
};
// The plans found here are the document behind F4. That window depends on the specs_found flag,
// which no step can set.
inline constexpr VisitStep kMaritimeMuseumFirstVisit[] = {
    Line(13, "ships, and you are lucky enough to come upon"),
    Line(14, "the original plans and specifications of the"),
    Line(15, "`Sea Witch'."),
    Tune(18),
};
// Sends the player to F4, so it suits only a player whose specs_found flag is already set; without
// the flag LookupWindows does not open the window that row 16 promises.
inline constexpr VisitStep kMaritimeMuseumAgain[] = {
    Line(13, "ships. There was no need for you to come all"),
    Line(14, "this way, just to consult the specifications"),
    Line(15, "again. The curator has permitted you to take"),
    Line(16, "a copy. Press <F4> if you want to see it."),
};

// The 30 pounds are the cost in kPlaces, higher than the 20 or 10 of many other places, so this
// row must not be copied from a neighbouring visit unchanged.
inline constexpr VisitStep kLondonTransport[] = {
    Tune(10),
    Line(10, "London Transport administer the Bus and Tube"),
    Line(11, "services in London. Not only are they unable"),
    Line(12, "to help, but they turn down your request for"),
    Line(13, "a free pass to help with your expenses."),
    Line(15,
         "The cost is \x9c"
         "30."),
};

// Complete as it stands. Without the tip the tune ends the visit; with it, the tune comes between
// row 12 and row 14.
inline constexpr VisitStep kDowningStreet[] = {
    Line(10, "This is the Official Residence and Office of"),
    Line(11, "the Prime Minister, who is much too busy for"),
    Line(12, "trivial matters such as yours."),
    Tune(8),
};
// This is the tip that kStockExchangeTip looks back to with "Remembering the tip", so the two
// cases depend on each other: that one puzzles a player who has not been shown this one.
inline constexpr VisitStep kDowningStreetTip[] = {
    Line(14, "Even so, you are invited to a spot of lunch"),
    Line(15, "with a member of the household, who passes"),
    Line(16, "on one or two hot tips about shares which"),
    Line(17, "are expected to move soon in the City."),
};

// Reads on from the heading, BURLINGTON HOUSE. The two tunes are separate steps, one before any
// text and the other between the remark on row 13 and the price.
inline constexpr VisitStep kBurlingtonHouse[] = {
    Tune(1),
    Line(10, "stands in Piccadilly, and is the home of the"),
    Line(11, "Royal Academy. You are able to see some very"),
    Line(12, "fine Paintings, but nothing of any relevence"),
    NamedLine(13, "to your quest, ", "."),
    Tune(2),
    Line(15, "A wasted journey,I'm afraid, and it has cost"),
    Line(16,
         "you \x9c"
         "20."),
};

inline constexpr VisitStep kHarrods[] = {
    Tune(1),
    Line(10, "This is a large shop in Knightsbridge, where"),
    Line(11, "you can purchase many interesting and useful"),
    Line(12, "objects. But not, unfortunately, the sort of"),
    Line(13, "information which you are seeking."),
    Tune(2),
    Line(15,
         "This seems another wasted trip, costing \x9c"
         "20."),
};

inline constexpr VisitStep kBuckinghamPalace[] = {
    Tune(6),
    Line(10, "Security is very strict when the Royal Family"),
    Line(11, "is at home, so, although they may well have a"),
    Line(12, "suitable map, you don't get to see so much as"),
    Line(13, "a Corgi."),
    Tune(13),
    Line(15,
         "Sorry, a wasted journey, which has cost \x9c"
         "10."),
};

inline constexpr VisitStep kStationeryOffice[] = {
    Tune(8),
    Line(10, "The Stationery Office does sell maps, but"),
    Line(11, "they are Ordnance Survey Maps, which only"),
    Line(12, "cover the United Kingdom. I doubt if they"),
    Line(13, "can supply the kind of map you need."),
    Line(15, "Still, it was a reasonable guess, and has"),
    Line(16,
         "only cost you \x9c"
         "10."),
};

// One row is all that the three endings share. The rest of the sentence, "collections of maps,
// existing.", is repeated at row 11 in each of them, so a change to it has to be made three times.
inline constexpr VisitStep kGeographicalSociety[] = {
    Tune(8),
    Line(10, "The Society has one of the most complete"),
};
// For a player who does not yet know where the island lies. The advice to come back is answered by
// kGeographicalSocietyChart, which takes the same rows from 11 down.
inline constexpr VisitStep kGeographicalSocietyTooSoon[] = {
    Line(11, "collections of maps, existing. If you do"),
    Line(12, "find out whereabouts Captain Pettigrew's"),
    Line(13, "island is, you'll need to come back here"),
    Line(14, "for a map of the area."),
};
// Calls the chart free of charge although kPlaces lists 10 pounds for this place; that figure is
// only the usual cost, and the visit decides what is taken.
inline constexpr VisitStep kGeographicalSocietyChart[] = {
    Line(11, "collections of maps, existing. When they"),
    Line(12, "hear of your Quest, they produce a chart"),
    Line(13, "of the South Atlantic, free of charge!"),
    Tune(18),
    Line(15, "It will be available to you when you get"),
    Line(16, "through to Chapter Four."),
};
// Names 20 pounds, not the usual 10 of kPlaces. The amount belongs to this ending alone, so it
// does not follow a change in the place table.
inline constexpr VisitStep kGeographicalSocietyAgain[] = {
    Line(11, "collections of maps, existing. You don't"),
    Line(12, "need any more maps, however, so this has"),
    Line(13, "been a wasted journey, I'm afraid."),
    Line(15,
         "What's more, it has cost you \x9c"
         "20."),
};

// A tune and no text, which leaves row 10 free: all three arrays for the airport that follow begin
// there, directly under the heading.
inline constexpr VisitStep kLondonAirport[] = {
    Tune(19),
};
// The 40 pounds are the full cost in kPlaces, charged in the text although nothing is sold.
inline constexpr VisitStep kLondonAirportTooSoon[] = {
    Line(10, "But you don't know where you want to fly"),
    Line(11, "to yet. Please be more patient!"),
    Line(13,
         "This premature enquiry has cost you \x9c"
         "40."),
};
// Speaks of 20 pounds where kPlaces has 40 as the usual cost, so the two figures are independent
// of each other.
inline constexpr VisitStep kLondonAirportBooked[] = {
    Line(10, "You've already booked your air ticket, but"),
    Line(11, "there's more to do before you can set out,"),
    NamedLine(12, "I'm afraid, ", "."),
    Line(14,
         "Another \x9c"
         "20 down the drain!"),
};
// The dots make both prices end in the same column: 24 characters, the pound sign and 6 for the
// single ticket, 23, the pound sign and 7 for the return, 31 in either case. A price with another
// number of digits needs its dots adjusted.
inline constexpr VisitStep kTicketOffer[] = {
    Line(10, "Flights to South America cost :"),
    Line(12,
         "Single Tickets..........\x9c"
         "800.00"),
    Line(13,
         "Return Tickets.........\x9c"
         "1500.00"),
};

// Each price has 23 characters before its pound sign, counting the blank after the dots on row 16,
// so the amounts line up. The first three rates are by the day and the takeoff comes on top: a
// small machine for two days with one takeoff is 2 * 200 + 200 = 600 pounds by this list.
inline constexpr VisitStep kHelicopterOffer[] = {
    Tune(1),
    Line(10, "Daily Hire Rate for `Choppers'"),
    Line(12,
         "Small..................\x9c"
         "200.00"),
    Line(13,
         "Medium.................\x9c"
         "300.00"),
    Line(14,
         "Large..................\x9c"
         "500.00"),
    Line(16,
         "Each takeoff costs.... \x9c"
         "200.00"),
    Tune(2),
};

// Lords: the score line on row 10 comes first.
inline constexpr VisitStep kLordsAfterScore[] = {
    Tune(14),
    Line(12, "For this totally irrelevant piece of"),
    Line(13,
         "information, the price is \x9c"
         "30."),
};

// Fills each row from 10 to 17 without a gap. Row 17 is the lowest one that any visit in these
// tables writes to, so a longer text here has to be shortened elsewhere.
inline constexpr VisitStep kGuildhall[] = {
    Tune(9),
    Line(10, "This is a Ceremonial Centre of the City"),
    Line(11, "of London and it holds many fascinating"),
    Line(12, "articles from the city's past. Maybe if"),
    Line(13, "you had come on another occasion, there"),
    Line(14, "would have been a banquet to enjoy. But"),
    Line(15, "in any case, there is no information of"),
    Line(16, "use to you, and your costs have gone up"),
    Line(17,
         "by \x9c"
         "20."),
};

// Stops in mid-sentence at "bought", and both endings open row 12 with "and sold by Stockbrokers."
inline constexpr VisitStep kStockExchange[] = {
    Tune(1),
    Tune(2),
    Line(10, "One of the great financial centres of the"),
    Line(11, "world, where Stocks and Shares are bought"),
};
// The figures have to agree with one another: 1000 shares at 60p cost 600 pounds and bring 1200 at
// 1.20 each, which leaves the profit of 600 on row 17. The closing tunes come after that row.
inline constexpr VisitStep kStockExchangeTip[] = {
    Line(12, "and sold by Stockbrokers. Remembering the"),
    Line(13, "tip, you decide to risk some of your capital"),
    Line(14, "and buy 1000 shares at 60p a share. Later"),
    Line(15,
         "you sell them again for \x9c"
         "1.20 each,"),
    Line(16, "which gives you a very useful profit"),
    Line(17,
         "of \x9c"
         "600!"),
    Tune(1),
    Tune(3),
};
// The ending for a player with no tip to act on. It mentions none, and its 20 pounds are the cost
// in kPlaces.
inline constexpr VisitStep kStockExchangeNoTime[] = {
    Line(12, "and sold by Stockbrokers. But you have no"),
    Line(13, "time to play the Stock Market, this time,"),
    Line(14, "and in any case, your funds are getting a"),
    Line(15, "bit too low, for you to think of gambling"),
    Line(16, "them, especially as this latest visit has"),
    Line(17,
         "cost you \x9c"
         "20."),
};

inline constexpr VisitStep kApsleyHouse[] = {
    Tune(1),
    Tune(2),
    Line(10, "This fine building, on Hyde Park Corner, was"),
    Line(11, "once the home of the Duke of Wellington,"),
    Line(12, "and it's address was `No.1 London'. Now part"),
    Line(13, "of the Victoria and Albert Museum, it stores"),
    Line(14, "many of the fine paintings, collected by the"),
    Line(15, "Iron Duke. But there is nothing here, of value to"),
    Line(16,
         "your quest, and the visit has cost \x9c"
         "10."),
};

// The price falls in the middle of a sentence, so the second literal on row 17 carries both the
// digits and the words after them.
inline constexpr VisitStep kTransportMuseum[] = {
    Tune(1),
    Line(10, "This interesting Museum, which is in Clapham,"),
    Line(11, "has many exhibits illustrating the history of"),
    Line(12, "Public Transport in this country. It includes"),
    Line(13, "a selection of old Railway Carriages and some"),
    Line(14, "of the Royal Coaches."),
    Tune(2),
    Line(16, "Unfortunately, they have no information about"),
    Line(17,
         "the `Sea Witch' to justify the \x9c"
         "20 you spend."),
};

// Can stand alone, as the article is already mentioned on row 14; the ending for the first visit
// adds just a tune and the hint about the key.
inline constexpr VisitStep kHattonGardens[] = {
    Tune(15),
    Line(10, "This is one of the main centres in the world"),
    Line(11, "for trading in Diamonds and precious stones."),
    Line(12, "Here you meet an expert in Rubies, who shows"),
    Line(13, "you an old book in which there is an article"),
    Line(14, "about the Korindel."),
};
// The hint holds only if article_seen is set by the time the player presses F5, since
// LookupWindows ignores the key for a document that has not been earned.
inline constexpr VisitStep kHattonGardensFirstVisit[] = {
    Tune(18),
    Line(16, "If you want to read the article, press <F5>."),
};

// Breaks off at "a vast" on row 11. Both endings begin row 12 with "Library and Reading Room", so
// either one completes the sentence.
inline constexpr VisitStep kBritishMuseum[] = {
    Tune(8),
    Line(10, "As well as many galleries full of historical"),
    Line(11, "treasure, the British Museum contains a vast"),
};
// Settles the item listed as "The region the ship sailed from". Cayenne is the port of departure
// given in the shipping register, so the name must stay the same in both texts.
inline constexpr VisitStep kBritishMuseumPort[] = {
    Line(12, "Library and Reading Room. Here you find that"),
    Line(13, "Cayenne is a port on the North-East coast of"),
    Line(14, "South America, in what used to be the colony"),
    Line(15, "of British Guiana."),
};
// Tells the player to return but not what is lacking; the port to ask about stands in the shipping
// register on F2.
inline constexpr VisitStep kBritishMuseumTooSoon[] = {
    Line(12, "Library and Reading Room. But you don't know"),
    Line(13, "what information to look for yet. You should"),
    Line(14, "come back again when you have more to go on."),
};

// Ends with its own tune, so it is a finished visit even when no story is sold. The sale then
// starts at row 13, with row 12 left blank.
inline constexpr VisitStep kFleetStreet[] = {
    Line(10, "In this part of the city, most of the country's"),
    Line(11, "major newspapers are written and printed."),
    Tune(23),
};
// The 600 pounds are an advance paid to the player. The cost of the visit, 20 in kPlaces, appears
// in neither part of the text.
inline constexpr VisitStep kFleetStreetStorySold[] = {
    Line(13, "Although you do not find any of the information"),
    Line(14, "you require, you are able to sell the rights to"),
    Line(15,
         "your story to an editor, for an advance of \x9c"
         "600"),
    Tune(21),
};

// Liberty's: the item and the price follow on rows 15 and 17.
inline constexpr VisitStep kLibertys[] = {
    Tune(4),
    Line(10, "Although there is a fine Sailing Ship on the"),
    Line(11, "roof of this building, you cannot obtain any"),
    Line(12, "information about the `Sea Witch' here."),
    Line(14, "Liberty's is a large shop where you purchase"),
};

// What Liberty's sells the player, by the chance drawn.
inline constexpr std::string_view kLibertysItems[] = {
    "a pair of Desert Wellies.",       "a Surfboard.",           "a Rolex Oyster.",
    "a gross of seasickness tablets.", "A litre of Suntan Oil.",
};

// The tune comes after the last row, so the text is complete before it is played. The cost, 5
// pounds in kPlaces, is not mentioned.
inline constexpr VisitStep kTrafalgarSquare[] = {
    Line(10, "Lord Nelson would, no doubt, have been interested"),
    Line(11, "in your plans, but you are unable to clamber"),
    Line(12, "up that high column for a chat with him. All"),
    Line(13, "that you are able to do is feed the pigeons,"),
    Line(14, "look at the lions, and indulge yourself in a"),
    Line(15, "cup of coffee at the National Gallery."),
    Tune(9),
};

// The second piece of the NamedLine is the exclamation mark alone, so the inserted name closes the
// sentence. No cost is given in the text.
inline constexpr VisitStep kBankOfEngland[] = {
    Tune(21),
    Line(10, "I hope you are not trying to obtain yourself"),
    NamedLine(11, "an overdraft already, ", "!"),
    Line(13, "This large building was founded in 1694, and"),
    Line(14, "is now the government's banker, guaranteeing"),
    Line(15, "all the currency used in England and Wales."),
};

// A finished paragraph when there is no invitation. It stops at row 13 because the invitation
// needs all four rows from 14 to 17.
inline constexpr VisitStep kBbc[] = {
    Line(10, "The `Beeb' is justly renowned as being the"),
    Line(11, "voice of Great Britain, and its broadcasts"),
    Line(12, "are listened to and watched by people from"),
    Line(13, "all over the world."),
};
// Starts directly below the opening, with no blank row between, and its tune comes only after
// Desert Island Discs has been named on row 17.
inline constexpr VisitStep kBbcInvitation[] = {
    Line(14, "When you mention your plans to a producer,"),
    Line(15, "who you meet over lunch in the Canteen, he"),
    Line(16, "immediately books you for an appearance on"),
    Line(17, "Desert Island Discs."),
    Tune(16),
};

// Purely descriptive: it gives neither a cost nor a verdict on the search, so nothing in it
// depends on the place table.
inline constexpr VisitStep kMonument[] = {
    Tune(12),
    Line(10, "Designed by Sir Christopher Wren, this column"),
    Line(11, "is a memorial to the Great Fire of London"),
    Line(12, "in 1666. The height of the column is 202 ft,"),
    Line(13, "an odd figure which was selected because the"),
    Line(14, "fire was thought to have started 202 ft from"),
    Line(15, "the base of the Monument, in Pudding Lane."),
};

// The last of the 36 places, at index 35 of kUnchangingVisits. That table goes by position, so a
// place whose visit has cases keeps its slot with an empty VisitText; leaving a slot out would
// move the later texts to the wrong places.
inline constexpr VisitStep kLambethPalace[] = {
    Tune(7),
    Line(10, "This is the London residence of the Archbishop"),
    Line(11, "of Canterbury. Parts of the building, which is"),
    Line(12, "on the South Bank of the Thames, just opposite"),
    Line(13, "to the Houses of Parliament, are more than 700"),
    Line(14, "years old. There is a fine library, but you do"),
    Line(15, "not find the information you need."),
    Tune(17),
};

// The visits that show the same whatever the player has done, by place
// number (index 0 is place 1); the others choose among their cases.
inline constexpr std::array<VisitText, kPlaceCount> kUnchangingVisits = {
    kSomersetHouse,
    kPublicRecordsOffice,
    VisitText{},
    kCoutts,
    kWhitehall,
    VisitText{},
    kGreenwichObservatory,
    kKewGardens,
    VisitText{},
    kPlanetarium,
    VisitText{},
    kOldBailey,
    VisitText{},
    kLondonTransport,
    VisitText{},
    kBurlingtonHouse,
    kHarrods,
    kBuckinghamPalace,
    kStationeryOffice,
    VisitText{},
    VisitText{},
    VisitText{},
    VisitText{},
    kGuildhall,
    VisitText{},
    kApsleyHouse,
    kTransportMuseum,
    VisitText{},
    VisitText{},
    VisitText{},
    VisitText{},
    kTrafalgarSquare,
    kBankOfEngland,
    VisitText{},
    kMonument,
    kLambethPalace,
};

}  // namespace korindel::episode3::place_text
