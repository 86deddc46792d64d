#pragma once

#include <string_view>

#include "common/tune.h"

namespace korindel::episode2 {

using common::Tune;

namespace tunes {
// The chapter's title, and after the final answer.
inline constexpr Tune kChapterTitle{
    {"l4t200mlo1go2cde..p16msemledcdco1ap48go2cde..p16msemledcd.dp32",
     "l4t200mlo1go2cde2ceo2dcdefgegfdo1bo2c..mn"}};
inline constexpr Tune kShardsSolved{
    {"t255o3l4cl12cccl8dcdl4el12eeel8fefl4gl12gggl8agal4o4cl12cccc"}};
inline constexpr Tune kClueBanner{
    {"t60o3l16p32l32g#l16al3bp32l32al16g#l32ag#l4el16o2bo3c#", "o2l3el16o1bo2c#o1l2el4"}};
inline constexpr Tune kMapSolved{{"t255o1l15deffedo2deffedo3deffedo4deffedo5deffed"}};
// At the start of the moves of each puzzle.
inline constexpr Tune kMovesStart{{"l64t120o3deg#f#ggc#d#edc#ccaa#g#fc#"}};
inline constexpr Tune kHelp{{"t64l64o2cdefgabagfedcdefgabagfed"}};
inline constexpr Tune kPuzzleSolved{{"t240o3l8d#fgl8b-p8l8gl2b-"}};
// Under the cash text and the map's summary.
inline constexpr Tune kMoney{{"o2l4t240;defgafaa;a-ea-a-ge-gg;defgafa;o3dc;o2afa;o3c..."}};
inline constexpr Tune kBoardSetUp{{"l8t255o3bo4cdo3bo4co3abgaf#t120gbt200dp8t255o4",
                                   "cdecdo3bo4co3abgt120f#at200dp8t255",
                                   "ef#gdef#gef#g#aef#g#ag#abo4co3bo4cdeco3af#gdgbt120g"}};
inline constexpr Tune kMapIntroduction{{"o3t255l6cp16l8cp16l16dl8co2b-ab-o3l4cl8ap8l4agl2fdc"}};
}  // namespace tunes

// Every tune of the chapter, in the order of their numbers.
inline constexpr Tune kEveryTune[] = {
    tunes::kChapterTitle,    tunes::kShardsSolved, tunes::kClueBanner,
    tunes::kMapSolved,       tunes::kMovesStart,   tunes::kHelp,
    tunes::kPuzzleSolved,    tunes::kMoney,        tunes::kBoardSetUp,
    tunes::kMapIntroduction,
};

}  // namespace korindel::episode2
