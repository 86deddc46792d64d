#pragma once

#include <array>
#include <string_view>

namespace korindel::episode4 {

// What the chapter says, in its own words. The graphics texts write the
// letter f for the pound sign, which the 40-column screen lacks.
namespace texts {

// The opening, in the title window.
inline constexpr std::array<std::string_view, 4> kTitleBox = {
    "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xBF",
    "\xB3 C H A P T E R   F O U R \xB3",
    "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xD9",
    "    The Elusive Island",
};
// The full lines are 31 characters wide, and the spaces before "resting place." bring it near the
// middle.
inline constexpr std::array<std::string_view, 7> kFirstPage = {
    "Here you are, on board Concorde", "en route for Kingston, Jamaica,",
    "where you will begin your quest", "for the ill-fated Sea Witch and",
    "the island that became her last", "         resting place.",
    "The first stop is New York, USA",
};
// The full lines are 32 characters wide. Ten spaces centre the 12 characters of the last one: 10 +
// 12 + 10 = 32.
inline constexpr std::array<std::string_view, 7> kSecondPage = {
    "At Kennedy Airport, you transfer", "to a Kingston flight. Looking at",
    "the chart you got from the Royal", "Geographical Society, you wonder",
    "which of the many islands of the", "West Indies, is the one that you",
    "          are seeking.",
};
// One trailing space longer than kPressReturnToContinue, so swapping the two would change the
// printed length.
inline constexpr std::string_view kPressReturn = "Press <RETURN> to continue > ";
inline constexpr std::string_view kPressEscToAbort = "Press <ESC> to Abort";

// The search on the chart.
inline constexpr std::string_view kWhereToStart = "Where would you like to";
// Second half of the question. Joined by a space the halves would take 43 characters, too many for
// a 40-column row.
inline constexpr std::string_view kStartSearching = "start searching? > ";
inline constexpr std::string_view kWhichAreaNext = "Which area would you like to";
inline constexpr std::string_view kSearchNext = "search next? > ";
inline constexpr std::string_view kGoodPlace = "That seems a good place";
inline constexpr std::string_view kToLook = "to look.";
inline constexpr std::string_view kHelicopterWaiting = "Your Helicopter is waiting!";

// The answers to a square where no island is; the last three name the
// player between their two parts.
struct WrongSquareAnswer {
  std::string_view before_name;
  std::string_view after_name;
  // Tells whether the name belongs between the parts; where it is false, the second part is empty.
  bool names_player = false;
};
// The first part brings its own space and the second the closing mark: with the name Ann, the
// fourth answer reads "Not there, Ann!".
inline constexpr std::array<WrongSquareAnswer, 6> kWrongSquareAnswers = {{
    {"That can't be right!", ""},
    {"Not there, Nitwit!", ""},
    {"I don't think so", ""},
    {"Not there, ", "!", true},
    {"Try again, ", ".", true},
    {"I'm afraid not, ", ".", true},
}};

// Out of money.
inline constexpr std::string_view kNoMoneyLeft = "You have no money left!";
inline constexpr std::string_view kStartAgain = "Do you want to start again?";
inline constexpr std::string_view kStartAgainPrompt = "        > ";

// The helicopter and the close-up.
inline constexpr std::string_view kCarryOnOrAbandon = "<C> Carry on  <A> Abandon";
inline constexpr std::string_view kNumberForCloseUp = "or number key for closeup";
inline constexpr std::string_view kYourChoice = "Your Choice > ";
inline constexpr std::string_view kArrowKeys = "Arrow Keys Rotate and Scale";
inline constexpr std::string_view kPressRToResume = "Press <R> to Resume Search";
inline constexpr std::string_view kHitSpacebar = "Hit <SPACEBAR> if this is it!";
inline constexpr std::string_view kIslandSeems = "This island seems to be";
inline constexpr std::string_view kWrongIsland = "This is the wrong island!";
// The amount is part of the wording, so it does not follow a change to the sum charged.
inline constexpr std::string_view kWrongIslandCost = "and it's cost you f200";
inline constexpr std::string_view kPressReturnToContinue = "Press <RETURN> to continue >";

// What the helicopter's pictures show, for a child who hears them: the
// islands' numbers, and the close-up's number and its compass.
inline constexpr std::string_view kIslandsAsSeen =
    "Four islands below the helicopter, numbered 1 to 4, north at the top.";
inline constexpr std::string_view kCloseUpIsland = "Island ";
inline constexpr std::string_view kCloseUpNorth = " close up, north ";
// Where the compass's N stands as the island is turned 0 to 3 quarter turns.
inline constexpr std::array<std::string_view, 4> kNorthSide = {"at the top", "to the left",
                                                               "at the bottom", "to the right"};

// The close.
inline constexpr std::string_view kFoundTheIsland = "You've found the island!";
// Ends right after the pound letter so that the number joins it: a cost of 1200 reads "This stage
// has cost you f1200".
inline constexpr std::string_view kStageCost = "This stage has cost you f";
inline constexpr std::string_view kYouHave = "You have f";
// Starts with a space, since the capital is placed directly before it, as in "You have f350 left".
inline constexpr std::string_view kLeft = " left";
inline constexpr std::string_view kBoat = "On the island is a boat";
inline constexpr std::string_view kCharter = "which you can charter";
inline constexpr std::string_view kContinue = "Do you want to continue? >";
// The order matters: the chapter's close prints the first two on rows 2 and 3 and the third on row
// 24.
inline constexpr std::array<std::string_view, 3> kRememberLogBook = {
    "Remember, the Log Book page", "gave you the compass bearings", "and distances that you need."};

}  // namespace texts
}  // namespace korindel::episode4
