#pragma once

#include <string_view>

#include "common/tune.h"

namespace korindel::episode4 {

using common::Tune;

// The tunes by what they go with.
namespace tunes {
// tune 1: title
inline constexpr Tune kTitle{
    {"t180o3l8p16l16g#l8al2b.p16l16al8g#l16ag#l2e.", "l8o2bo3c#o2l2el8o1bo2c#o1l1e"}};
// tune 2: chapter close
inline constexpr Tune kChapterClose{
    {"t180o2l4el8eel4el8fgl4al2gl8gl3al8gl4o3cl8o2gl4fl2e", "t180o2l8efgl4dl8dl2dl8defl2c"}};
// tune 3: island found
inline constexpr Tune kIslandFound{{"t240o3l8d#fgb-p8gl2b-"}};
// tune 4: arrival; square in the island area
inline constexpr Tune kArrival{
    {"mlt180l3o3co2bp32agp32mnl9c.ce.l12eeel6ddl3gml", "o3co2bp32agp32mnl9c.ce.l12eeel6ddl3c"}};
// tune 5: second flight; abandon; island found
inline constexpr Tune kSecondFlight{
    {"t150o2l6cc.cf.fd.df..e.eed.ed.cc.", "o1a.ao2d.c.dc.o1b-b-.b-b-a.b-o2c.o1aeg.ff."}};
// tune 6: title; before the search map; out of money
inline constexpr Tune kVoyageTheme{{"o2l12agagl6f#dp6l12f#gagf#gabo3co2bl3al6a#ag#gl12fedel3f"}};
// tune 7: title
inline constexpr Tune kTitleEnd{{"l12fedel6fdl4a"}};
// tune 8: before the search map
inline constexpr Tune kBeforeTheChart{{"l12fedfedc#el4d"}};
// tune 9: after the first page of text
inline constexpr Tune kAfterFirstPage{
    {"l4o2f#gal6a#a#a#a#a#l12o3cdl6co2a#aal12agfgl4a.l12al6gggg", "gl12aa#l6agl4f#"}};
// tune 10: after the first flight
inline constexpr Tune kAfterFirstFlight{
    {"p12l3o2f#gal6a#a#a#a#a#l12o3cdl6co2a#aaaaa.", "l12gfd#gfd#dfd#"}};
// tune 11: wrong island
inline constexpr Tune kWrongIsland{{"l6t200mlo1c..p16c.p32cp32c.p8e..dp32d.cp32c.o0bo1c..mn"}};
// tune 12: helicopter screen
inline constexpr Tune kHelicopter{{"t150mlo2l8da.gd.p32da.p32ga..p64gdmn"}};
// tune 13: before each square or choice entry
inline constexpr Tune kBeforeEntry{{"l64t120o3deg#f#ggc#d#edc#ccaa#g#fc#"}};
// tune 14: island checks
inline constexpr Tune kIslandChecks{{"t255o1l15deffedo2deffedo3deffedo4deffedo5deffed"}};
// tune 15: square outside the island area
inline constexpr Tune kWrongSquare{{"t255l16o2cbacbacbacbacbacba"}};
// tune 16: after the money left is shown
inline constexpr Tune kMoneyLeft{{"o3t255l6cp16l8cp16l16dl8co2b-ab-o3l4cl8ap8l4agl2fdc"}};
// tune 17: going on to the boat
inline constexpr Tune kToTheBoat{{"l8t255o3bo4cdo3bo4co3abgaf#t120gbt200dp8t255o4cdecdo3bo4co3abg",
                                  "t120f#at200dp8t255ef#gdef#gef#g#aef#g#ag#ab",
                                  "o4co3bo4cdeco3af#gdgbt120g"}};
}  // namespace tunes

// Every tune of the chapter, by number.
inline constexpr Tune kEveryTune[] = {
    tunes::kTitle,          tunes::kChapterClose,     tunes::kIslandFound, tunes::kArrival,
    tunes::kSecondFlight,   tunes::kVoyageTheme,      tunes::kTitleEnd,    tunes::kBeforeTheChart,
    tunes::kAfterFirstPage, tunes::kAfterFirstFlight, tunes::kWrongIsland, tunes::kHelicopter,
    tunes::kBeforeEntry,    tunes::kIslandChecks,     tunes::kWrongSquare, tunes::kMoneyLeft,
    tunes::kToTheBoat,
};

// The pause strings and mode switch queued between tunes.
inline constexpr std::string_view kOutOfMoneyMusic = "t120mbml";
inline constexpr std::string_view kShortPause = "p8";
inline constexpr std::string_view kQuarterPause = "p4";

}  // namespace korindel::episode4
