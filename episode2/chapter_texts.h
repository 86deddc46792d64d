/*
 * Keeps the wording of the second chapter apart from the code that shows it, as views of string
 * literals that last for the whole run. The texts follow the course of play: opening, moves,
 * journal, then the close of each puzzle. Many are fragments that are joined with a number or with
 * each other, so their leading and trailing spaces are part of the sentence. Others are padded to
 * a common width, and the pound sign and box lines are single code page 437 bytes, so one byte is
 * one character.
 */
#pragma once

#include <array>
#include <string_view>

namespace korindel::episode2::texts {

// The opening, in text mode.
inline constexpr std::array<std::string_view, 3> kClueBanners = {"Beware Ruby!", "Many Fires! ",
                                                                 "Hidden from Crew!"};
// All three strings are 25 characters long, which the box needs for its sides to meet the corners.
// Centred by LetterFromThePast::PrintCentred, each would start in column 21 - 12 = 9.
inline constexpr std::array<std::string_view, 3> kTitleBox = {
    "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xBF",
    "\xB3 C H A P T E R   T W O \xB3",
    "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xD9",
};
inline constexpr std::string_view kChapterName = "A Letter from the Past";
inline constexpr std::array<std::string_view, 8> kEnvelope = {
    "Back at your flat, you examine the", "mysterious envelope. Inside it are",
    "some torn pieces of paper, as well", "     as an old, tattered map.     ",
    "There and then, you resolve to try", "to find the Sea Witch, and recover",
    "the family treasure. Perhaps these", "pieces will guide you to the Ruby.",
};
// The gap is nine blanks wide, from the 9th to the 17th character. The seven characters of
// CashText fit from the 10th on, with one blank left on either side.
inline constexpr std::string_view kYouHaveInCash = "You have         in cash, courtesy";
// The last line is split after \x9c because a hex escape takes in every hex digit that follows:
// unsplit, the 1 and 0 of the price would become part of it. The price is plain text and has to
// agree with kShardPhase.help_price, which is 10.
inline constexpr std::array<std::string_view, 7> kWill = {
    "of Uncle Pettigrew's Will. enough,",
    "perhaps, to finance an expedition.",
    "You must pay for whatever help and",
    "equipment that you need, but first",
    "you must assemble the paper to see",
    "what information it contains. Help",
    "   is available, at \x9c"
    "10 a time.   ",
};
inline constexpr std::string_view kWillingToCarryOn = "Are you willing to carry on";

// The move loop.
inline constexpr std::string_view kPressHForHelp = " Press <H> for Help ";
// Ten blanks lie between the two arrows, after the first 7 characters of the line.
inline constexpr std::string_view kFromToPrompt = " From >          < To ";
inline constexpr std::string_view kPressReturn = "Press <RETURN> to continue >";

// The journal page: its fixed lines and the three variants of its middle.
inline constexpr std::string_view kJournalTitle = "Cpt. Pettigrew's Journal";
inline constexpr std::string_view kJournalDate = "19 Sep 1767 Ship sinking";
inline constexpr std::string_view kJournalEnd = "Ruby hidden.Gold in ship";
// The first index picks the variant and the second the line, both from 0, while journal_variant_
// starts at 1. The zeros in the distances are capital letters O, so a search for 100 finds nothing
// here. No line is longer than 24 characters, the length of the title, date and end lines.
inline constexpr std::array<std::array<std::string_view, 4>, 3> kJournalVariants = {{
    {"Shore 1OO yds,Masts gone", "Beacon North East,7OOyds", "Town North-West 72Oyds",
     "Hill North 55Oyds. Hated"},
    {"Shore 3OOyds, Town South", "West 9OOyds, Lake West", "1OOOyds, Beacon to South",
     "53Oyds, Masts broken"},
    {"Beacon North-East 99Oyds", "Shore 3OOyds Whirlpool", "North-West, 27Oyds. Town",
     "8OOyds, North-West. Evil"},
}};

// What the board holds as each puzzle begins, for a child who hears it.
inline constexpr std::string_view kTornPageOnTheBoard = "The torn page, in pieces on the board";
inline constexpr std::string_view kMapOnTheBoard = "The captain's map, in pieces on the board";

// What the map, put together, shows, for a child who hears it.
inline constexpr std::string_view kMapSolvedAsRead =
    "The map is whole again, as the captain drew it: the island with its Beacon, Hill, Town "
    "and Lake, two Coves, a Whirlpool, and the year 1767.";

// The close of the shard puzzle.
inline constexpr std::string_view kCongratulations = "CONGRATULATIONS!";
inline constexpr std::string_view kNoHelpNeeded = "You didn't need any";
// Finishes the sentence begun by kNoHelpNeeded; the trailing space parts it from the text that
// follows.
inline constexpr std::string_view kHelpComma = "help, ";
inline constexpr std::array<std::string_view, 3> kCostNothing = {"so this attempt has",
                                                                 "cost you nothing.", "at all!"};
inline constexpr std::string_view kYouAskedForHelp = "You asked for Help";
inline constexpr std::string_view kJustOnce = "just once, ";
// Needs a number printed directly before it, as in "3 times, "; kJustOnce is the wording for a
// count of one and so has no leading space.
inline constexpr std::string_view kTimes = " times, ";
inline constexpr std::string_view kSoThisHasCost = "So this has cost you";
inline constexpr std::string_view kSoFar = " so far.";
inline constexpr std::string_view kSeeThe = "Do you want to see the";
inline constexpr std::string_view kTextAgain = "Text again > ";

// The map's introduction.
inline constexpr std::string_view kMapTitle = "Captain Pettigrews Map";
// The five lines are 22 characters each, as are kMapTitle, kReassemble and kMapHelpPrice, so the
// whole introduction keeps one width.
inline constexpr std::array<std::string_view, 5> kMapBreaks = {
    "You carefully pull the", "map from the envelope,", "but it is very fragile",
    "and breaks into pieces", "    in your hands.    "};
inline constexpr std::array<std::string_view, 3> kReassemble = {
    "You must reassemble it", "before you can set out", "    on your Quest.    "};
// The string is split after the pound sign for the same reason as in kWill. The 20 has to agree
// with kMapPhase.help_price.
inline constexpr std::array<std::string_view, 2> kMapHelpPrice = {"Help will now cost you",
                                                                  "      \x9c"
                                                                  "20 a time.     "};

// The close of the map puzzle.
inline constexpr std::string_view kWellDone = "Well Done, ";
inline constexpr std::array<std::string_view, 3> kMapNotExamined = {"You didn't need to",
                                                                    "examine the map", "at all!"};
inline constexpr std::string_view kExaminedTheMap = "You examined the Map";
inline constexpr std::string_view kOnlyOnce = "only once.";
// Like kTimes it follows a number, but it ends the sentence.
inline constexpr std::string_view kTimesFullStop = " times.";
inline constexpr std::string_view kTotalCost = "Total cost, so far";
inline constexpr std::array<std::string_view, 5> kMoreToFind = {
    "But there is more", "information to find,", "before you can set", "off for the West",
    "Indies"};
inline constexpr std::string_view kCarryOn = "Do you want to carry on? >";

}  // namespace korindel::episode2::texts
