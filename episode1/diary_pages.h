/*
 * Holds the text of the uncle's diary as constant data, together with its place on the screen, the
 * tail of its date line and a prompt. Each page is an array of lines broken by hand, and one table
 * of spans puts the pages in reading order, each with its own length. Pages two and three carry
 * tokens in braces, so their lines have to go through BuildDiaryLine before the player reads them.
 * That function knows four tokens and leaves other text as it is.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace korindel::episode1 {

// The uncle's diary, four pages from row 5. In the lines built for the
// player, {name} is the player's name, {kin} niece or nephew, {she} she or
// he and {her} her or him.
inline constexpr int kDiaryFirstRow = 5;
// With the pronouns put in, no line is longer than 29 characters, so from column 7 the text ends
// by column 35. Only a long player name can stretch a line further.
inline constexpr int kDiaryColumn = 7;

// At one line a row from row 5, these 17 lines reach row 21. Page two is just as long and no page
// is longer.
inline constexpr std::string_view kDiaryPageOne[] = {"On a dark, stormy night, late",
                                                     "in 1767, our ship, the `Sea",
                                                     "Witch', sank in an unknown",
                                                     "location in the Atlantic",
                                                     "Ocean. It was rumoured that",
                                                     "she was carrying Gold and",
                                                     "a mysterious Ruby, known as",
                                                     "the Korindel, which once",
                                                     "belonged to an Indian Prince.",
                                                     "I had often heard of these",
                                                     "stories, but never believed",
                                                     "in them, until yesterday, at",
                                                     "an Auction in Bristol when I",
                                                     "noticed an old, sea-stained",
                                                     "chest, among the lots, with",
                                                     "the name `Sea Witch' on the",
                                                     "lid."};
// Judge widths by the built text: the line with {she} has 31 characters as written, 29 with she
// and 28 with he. The line with {kin} and {name} comes to 20 characters plus the name for a
// nephew, so a name of nine letters gives 29.
inline constexpr std::string_view kDiaryPageTwo[] = {
    "I obtained the box, despite",  "fierce bidding from someone",
    "else, but as I drove home, I", "noticed that another car was",
    "following me. I suspect that", "others may be interested in",
    "the fate of the `Sea Witch'.", "The chest contained only one",
    "thing of any significance,",   "an old envelope on which is",
    "scrawled some very faint",     "writing. My old eyes cannot",
    "decipher it. I must send for", "my {kin}, {name}, if this",
    "proves to be a clue to the",   "location of the treasure, {she}",
    "will help me find it."};
// Entries of two spaces are gap lines and count towards the page's size: three of the 12 entries
// here. The token {her} is the object form, which turns into him for a nephew, where {she} would
// turn into he.
inline constexpr std::string_view kDiaryPageThree[] = {"(later)",
                                                       "  ",
                                                       "SOMEONE IS WATCHING THE HOUSE",
                                                       "  ",
                                                       "I have hidden the envelope,",
                                                       "now all I can do is wait for",
                                                       "{name} to arrive. Perhaps",
                                                       "that is {her}, now!",
                                                       "  ",
                                                       "No! Someone is breaking down",
                                                       "the door, I must conceal this",
                                                       "Diary, before they get in..."};
// No token occurs on this page, so BuildDiaryLine returns its lines unchanged.
inline constexpr std::string_view kDiaryPageFour[] = {"As you read your Uncle's",
                                                      "last words, you remember the",
                                                      "old family stories about the",
                                                      "Curse which is supposed to be",
                                                      "on the Korindel. The Ruby",
                                                      "has claimed another victim,",
                                                      "it seems.",
                                                      "  ",
                                                      "What will you do now?",
                                                      "  ",
                                                      "Uncle Pettigrew intended you",
                                                      "to find the treasure,",
                                                      "are you brave (or foolish)",
                                                      "enough to take up the Quest?"};

// Page n is at index n - 1. The spans only point at the arrays above, which last as long as the
// program, and take their lengths from them, so a page can gain lines without a change here. A
// fifth page needs the array size raised too.
inline constexpr std::array<std::span<const std::string_view>, 4> kDiaryPages = {
    kDiaryPageOne, kDiaryPageTwo, kDiaryPageThree, kDiaryPageFour};

// The seven leading spaces are the only gap between date and name. A date of nine characters, such
// as 12/3/1985, and these 20 characters make a line of 29.
inline constexpr std::string_view kDiarySignature = "       R.J.Pettigrew";
inline constexpr std::string_view kFinalPrompt = "> ";

}  // namespace korindel::episode1
