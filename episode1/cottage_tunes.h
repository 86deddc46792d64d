#pragma once

#include <array>
#include <string_view>

#include "common/tune.h"

namespace korindel::episode1 {

using common::Tune;

// The tunes by what they go with (the number is the tune's place in the
// chapter's list).
namespace tunes {
// 1: the title; the start of the diary and after its first page
inline constexpr Tune kTitle{
    {"t180o3l8p16l16g#l8al2b.p16l16al8g#l16ag#l2e.", "l8o2bo3c#o2l2el8o1bo2c#o1l1e"}};
// 2: the player declines to go on
inline constexpr Tune kStayBehind{{"l8t255o3bo4cdo3bo4co3abgaf#t120gbt200dp8t255o4cdecdo3bo4c",
                                   "o3abgt120f#at200dp8t255ef#gdef#gef#g#aef#g#ag#ab",
                                   "o4co3bo4cdeco3af#gdgbt120g"}};
// 3: the walk to the cottage
inline constexpr Tune kWalkToTheCottage{
    {"t120o2l8dl4gl8a#l8al8a#l8al4gl8a#l4al8d", "l8gl8al8a#l4al8a#l4go1l8go1l8gp8"}};
// 4: a door or the window opens
inline constexpr Tune kDoorOpens{{"t255o3l8dedl2g.p16l8e.l4dp4l8dedl2gp16l8ed.o2b.a."}};
// 5: the wardrobe note is read
inline constexpr Tune kWardrobeNote{{"o2l4t240;defgafaa;a-ea-a-ge-gg;defgafa;o3dc;o2afa;o3c."}};
// 6: the uncle's scene
inline constexpr Tune kUncle{{"t200o3l4gcdel2fl4ecl2dp64dl4el1c"}};
// 7: "He speaks..."; after the diary's second page
inline constexpr Tune kHeSpeaks{
    {"o2t120l16msel4f.l16el4bl16t100ef.eb.de.db.ao2l4b.l8t240gabagemn"}};
// 8: after the uncle's hint
inline constexpr Tune kAfterTheHint{{"l8t192o1cp32cl4p32cd#l8gp32gap32al4gl2d"}};
// 9: the Diary is taken
inline constexpr Tune kDiaryTaken{
    {"t240o3l8gfl4el8eedel3fl4el8el4dl8ddcdl3el4cl8dl4e", "l8eedel4fl8gl4al8al4gl8fl4el8dl4c"}};
// 10: the player goes on to chapter two
inline constexpr Tune kOnToChapterTwo{{"t120mlo2l6cdl3mnffl8mlao3cl3mnddl8mldcp64l3co2mnb-l8b-al2a",
                                       "l9mlb-ap64l3mnagl8mlagl3mnffl8mldfl3mnagl8gfl2f"}};
// 11: the Envelope is taken
inline constexpr Tune kEnvelopeTaken{{"t255o2l8fl4b-l8b-l4fl8fdcdo1l4b-p8o2l3b-o3l4dl8o2b-ao3l4c"}};
// 12: the Candle is taken
inline constexpr Tune kCandleTaken{{"t200o2l8cffaffcl10ff.p64al4fl8gggl4gl8feccl4cl8cl4dl8el3f"}};
// 13: the extinguisher is taken
inline constexpr Tune kExtinguisherTaken{{"o3t255l6cp16l8cp16l16dl8co2b-ab-o3l4cl8ap8l4agl2fdc"}};
// 14: "At last, out of the Inferno!"
inline constexpr Tune kOutOfTheInferno{{"o2l8t255egaageddbcaageccaao3bagfeecco2l4msg..cmn"}};
// 15: "You have managed to salvage..."
inline constexpr Tune kSalvage{{"o2l8t255gfeddefggfeddefgffddccl4t180f."}};
// 16: the Envelope in the salvage list
inline constexpr Tune kEnvelopeSalvaged{{"o2l8t255gfeddefggfeddefgffddccl4t180f."}};
// 17: the Diary in the salvage list
inline constexpr Tune kDiarySalvaged{{"o2t255l8eefefeefgfedfeedcbggfedccp8o3cc"}};
// 18: "You open it up...."
inline constexpr Tune kOpenItUp{{"t255o2l2cl8dd#p8cp8l2f#"}};
// 19: burnt; blown up; after the diary's third page
inline constexpr Tune kLament{{"l8t200mlo1c..p16c.p32cp32c.p8e..dp32d.cp32c.o0bo1c..mn"}};
// 20: after the line ending " different pieces"
inline constexpr Tune kDifferentPieces{
    {"t120o2l8ggl4gdl8bbl4bgl8gbo3l4ddl8co2bl2al8abo3l4cc", "o2l8bal4bgl8bgl4adl8f#al4g"}};
// 21: the key is taken
inline constexpr Tune kKeyTaken{{"l8t255mso2ea.o3co2b.ae.p8ea.o3co2b.ao3emfmn"}};
// 22: the Diary is spotted by Examine
inline constexpr Tune kDiarySpotted{{"t240o3l8d#fgl8b-p8l8gl2b-"}};
// 23: burnt; the explosion; the fall
inline constexpr Tune kCatastrophe{{"t255l24o1aaao2bbbo3ccco4dddo5eeeo4dddo3ccco2bbbo1aaa"}};
// 24: the explosion
inline constexpr Tune kExplosion{{"t255l16o2cbacbacbacbacbacba"}};
// 25: "ABORT GAME"
inline constexpr Tune kAbortGame{{"l64t120o3deg#f#ggc#d#edc#ccaa#g#fc#"}};
// 26: the extinguisher is used up
inline constexpr Tune kExtinguisherEmpty{{"t255o1l15deffedo2deffedo3deffedo4deffedo5deffed"}};
// 27: the extinguisher is used up, while the words flash
inline constexpr Tune kExtinguisherEmptyFlash{{"o4l12t255ba#ag#gf#fed#dc#c"}};
// 28: "Won't Open!"; the Candle in the salvage list
inline constexpr Tune kWontOpen{{"t32l64o2cdefgabagfedcdefgabagfed"}};
// 29: "Nothing at all!"
inline constexpr Tune kNothingAtAll{{"l8o2t240d..e.p16mlagb."}};
// 30: the extinguisher puffs
inline constexpr Tune kPuff{{"t255l16o1bo4d#o2fc"}};
// 31: the extinguisher puffs another way; "Absolutely no use at all!"
inline constexpr Tune kOtherPuff{{"t255l16o1bo4dg#o2f"}};
}  // namespace tunes

// The chapter's 31 tunes, by number from 1.
inline constexpr std::array<Tune, 31> kCottageTunes = {
    tunes::kTitle,
    tunes::kStayBehind,
    tunes::kWalkToTheCottage,
    tunes::kDoorOpens,
    tunes::kWardrobeNote,
    tunes::kUncle,
    tunes::kHeSpeaks,
    tunes::kAfterTheHint,
    tunes::kDiaryTaken,
    tunes::kOnToChapterTwo,
    tunes::kEnvelopeTaken,
    tunes::kCandleTaken,
    tunes::kExtinguisherTaken,
    tunes::kOutOfTheInferno,
    tunes::kSalvage,
    tunes::kEnvelopeSalvaged,
    tunes::kDiarySalvaged,
    tunes::kOpenItUp,
    tunes::kLament,
    tunes::kDifferentPieces,
    tunes::kKeyTaken,
    tunes::kDiarySpotted,
    tunes::kCatastrophe,
    tunes::kExplosion,
    tunes::kAbortGame,
    tunes::kExtinguisherEmpty,
    tunes::kExtinguisherEmptyFlash,
    tunes::kWontOpen,
    tunes::kNothingAtAll,
    tunes::kPuff,
    tunes::kOtherPuff,
};

// The one-off strings.
inline constexpr std::string_view kOpeningMusic = "t180l4mb";
inline constexpr std::string_view kStairsMusic = "t200l16cgcgcgcgcgcgcg";
inline constexpr std::string_view kWallSafeMusic = "t255cdgdgdg";
inline constexpr std::string_view kBackgroundMusic = "mb";
inline constexpr std::string_view kForegroundMusic = "mf";
// The uncle's motif: its octave number goes between these two.
inline constexpr std::string_view kUncleMotifStart = "l8t255o";
inline constexpr std::string_view kUncleMotifRest = "dfgg#";
inline constexpr std::string_view kUncleMotifAnswer = "g#d#fc#c";

}  // namespace korindel::episode1
