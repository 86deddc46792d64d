/*
 * Holds the wording of the first episode as compile-time constants, with no code that draws or
 * prints. Each view points at a string literal, so it stays valid for the whole run and needs no
 * owner. Sentences are cut into pieces that can go on separate lines or around a changing value,
 * and some pieces carry spaces that count towards their width. Only the failure menu at the end
 * also stores where a line goes.
 */
#pragma once

#include <array>
#include <string_view>

namespace korindel::episode1 {

// The opening's title box (code page 437 line characters) and its story.
inline constexpr std::array<std::string_view, 3> kTitleBox = {
    "\xda\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4"
    "\xc4\xc4\xbf",
    "\xb3 C H A P T E R    O N E \xb3",
    "\xc0\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4"
    "\xc4\xc4\xd9",
};
inline constexpr std::string_view kTitle = "Pettigrew's Diary";
// All five lines are 34 characters long; the fourth gets there with 6 spaces before its 23
// characters and 5 after. Printed from one column they form an even block, so keep the width when
// changing a word.
inline constexpr std::array<std::string_view, 5> kWalkToTheCottage = {
    "You are walking peacefully through", "the Oxfordshire countryside on the",
    "way to visit your Uncle Pettigrew,", "      when you smell burning.     ",
    "Look, his cottage has caught fire!"};
// At 34 characters this is as wide as a line of kWalkToTheCottage, so printed over one it leaves
// no old letters behind.
inline constexpr std::string_view kInvestigate = "You open the door and investigate.";

// The panel.
inline constexpr std::string_view kDownstairsTitle = " Birds-eye view of downstairs";
inline constexpr std::string_view kUpstairsTitle = "Birds-eye view of upstairs";
inline constexpr std::string_view kLocationHeading = "Location";
inline constexpr std::string_view kObjectHeading = "Object";
inline constexpr std::string_view kCommands = "E=Examine  O=Open  T=Take";
// What the plan of the burning cottage shows, for a child who hears it.
inline constexpr std::string_view kCottageAsSeen =
    "You are the footprints by the front door. Beware the flames!";

// The dying uncle.
inline constexpr std::string_view kUncleLying = "Uncle Pettigrew is lying";
inline constexpr std::string_view kOnTheFloor = "on the floor.";
inline constexpr std::string_view kDying = "dying!";
inline constexpr std::string_view kBeckons = "He beckons you over";
inline constexpr std::string_view kLeanOver = "You lean over him";
inline constexpr std::string_view kSpeaks = "He speaks...";
// The eight dots are exactly as long as kMyNotes, so that text, printed from the 15th character
// on, covers them and nothing else.
inline constexpr std::string_view kMustFind = "You must find ........";
inline constexpr std::string_view kMyNotes = "my notes";

// Searching.
inline constexpr std::string_view kKeyName = "a Key";
inline constexpr std::string_view kNothingHere = "Nothing Here";
inline constexpr std::string_view kWontOpen = "Won't Open!";
inline constexpr std::string_view kNoteName = "a Note";
inline constexpr std::string_view kExtinguisherName = "Extinguisher";
inline constexpr std::string_view kDynamite = "Dynamite";
inline constexpr std::string_view kStuck = "it's stuck!";
inline constexpr std::string_view kNoteFirstLine = "Welcome to";
inline constexpr std::string_view kNoteSecondLine = "Banania!";

// The hazards.
inline constexpr std::string_view kExhausted = "exhausted!";
// Each line is 30 characters long, so the three keep the same edges whether centred or printed
// from one column.
inline constexpr std::array<std::string_view, 3> kBurnt = {"You have been burnt to a crisp",
                                                           "Making it a mite uncomfortable",
                                                           "for you to continue your Quest"};
inline constexpr std::string_view kDynamiteExploded = "The Dynamite in the Toilet";
inline constexpr std::string_view kHasExploded = "has just exploded!";
inline constexpr std::string_view kBlownInto = "You have been blown into";
// The leading space separates the words from whatever is printed just before them.
inline constexpr std::string_view kDifferentPieces = " different pieces";
inline constexpr std::string_view kTryAgain = "Want to try again? > ";
inline constexpr std::string_view kAbortGame = "ABORT GAME";
inline constexpr std::string_view kAreYouSure = "Are you sure? > ";

// Out of the cottage.
inline constexpr std::string_view kFalling = "You're Falling!";
inline constexpr std::string_view kOutOfTheInferno = "At last, out of the Inferno!";
inline constexpr std::string_view kSalvage = "You have managed to salvage...";
inline constexpr std::string_view kNothingAtAll = "Nothing at all!";
inline constexpr std::string_view kCandleListed = "a Candle";
inline constexpr std::string_view kNoUseAtAll = "Absolutely no use at all!";
// One entry spread over five lines: the sentence runs on from element to element, so their order
// matters.
inline constexpr std::array<std::string_view, 5> kEnvelopeListed = {
    "an old Envelope", "on which you can just make", "out the name ...", "Captain C.J.Pettigrew",
    "Put this in a safe place"};
inline constexpr std::string_view kDiaryListed = "a Diary";
inline constexpr std::string_view kOpenItUp = "You open it up....";
inline constexpr std::array<std::string_view, 2> kMoreToFind = {"There is more to find inside",
                                                                "You'll have to go back again"};
inline constexpr std::string_view kPressEnter = "Press <ENTER> to continue > ";

// The failure menu: row and text.
struct MenuLine {
  int row;
  std::string_view text;
};
// The double braces are needed, one pair for std::array and one for the plain array inside it. The
// three options and the choice line are padded to 28 characters, so centring each by its length
// still gives them one left edge.
inline constexpr std::array<MenuLine, 8> kFailureMenu = {{
    {8, "You have failed in your search"},
    {10, "the most important thing"},
    {11, "is still missing."},
    {14, "You can either :"},
    {16, "1) Go back into the cottage "},
    {17, "2) Start again, from scratch"},
    {18, "3) Abandon the whole thing  "},
    {20, "   < Your choice            "},
}};

}  // namespace korindel::episode1
