/*
 * Holds the chapter's tunes as strings in the PLAY music language, some split into two parts.
 * Callers use one-based numbers, which LondonScreen::PlayTune turns into an index, so a tune
 * inserted in the middle would shift the numbers of all that follow. No tune sets mb or mf; the
 * caller chooses background or foreground play beforehand.
 */
#pragma once

#include <array>

#include "common/tune.h"

namespace korindel::episode3 {

// More entries than this fail to compile, while fewer would leave empty tunes at the end.
inline constexpr int kTuneCount = 26;

// The chapter's tunes by number (index 0 is tune 1).
inline constexpr std::array<common::Tune, kTuneCount> kLondonTunes = {{
    {{"o2l12agagl6f#dp6l12f#gagf#gabo3co2bl3al6a#ag#gl12fedel3f"}},
    {{"l12fedel6fdl4a"}},
    {{"l12fedfedc#el4d"}},
    {{"l4o2f#gal6a#a#a#a#a#l12o3cdl6co2a#aal12agfgl4a.l12al6gggg", "gl12aa#l6agl4f#"}},
    {{"p12l3o2f#gal6a#a#a#a#a#l12o3cdl6co2a#aaaaa.", "l12gfd#gfd#dfd#"}},
    {{"mst255o2l6aacef.fgggga.mn"}},
    {{"t180l6o3ccdco2afc.o3ccdco2a#gd.o2e.ao3ce.l9o2cca#l6agfmn"}},
    {{"o3l6t120gt240ga-a-p4t180l8gt180a-gfe-l2dp16l5a+g+l17gfg+fa+", "l16g+gfe-"}},
    {{"mlt180o2l6g.f#g.f#g.l3a#l8a.gfdp3l3a#l8a.gfdp3mna.agfg."}},
    {{"t180l8o2cdco1a#aa#o2c.o1gaa#.aa#o2c.cdco1a#aa#o2c.o1g.o2c.o1af"}},
    {{"t210o3fdfdo2b-o3l8cdl4d#cfdo2b-"}},
    {{"mst120o2l16ggl8aal16ggl8aabo3c#o2abo3c#o2ao3eep8ee", "p8l16edl8c#o2al16o3edl8c#o2amn"}},
    {{"t120o2l4ggal3f#l8gl4abbo3co2l3bl8al4gagf#g"}},
    {{"t120o3l8dl16gl12bl16al12gl8el4al8dl16f#l12ao4cl8ed"}},
    {{"t180o2l4eal8eao3l4c#o2l8ao3c#l4el8ee-f#e.p16eec#o2ag#f#.g#a."}},
    {{"t240mll4o3dfgb-l2gl4o2ao3cdfl2dl4co2bagl2bl4bmn"}},
    {{"t150o2l8cdegffaggo3co2bo3co2gecdefgagfedeco1bo2cdo1gabo2mll3cl8", "ccmn"}},
    {{"t240o3l8d#fgl8b-p8l8gl2b-"}},
    {{"t150mlo2l8da.gd.p32da.p32ga..p64gdmn"}},
    {{"o3t255l6cp16l8cp16l16dl8co2b-ab-o3l4cl8ap8l4agl2fdc"}},
    {{"t180msl8o1abo2c#o1babp8o2c#..o1babp8o2c#..o1abbamn"}},
    {{"t240o2l8ggl2gp8l8gggl2gp8l8gggl4bl8bbbl4bl8bbbo3l4dl8ddd",
      "l4dl8dddl2gl3f#l8c#l4edco2agl8f#gl4al8gal4g"}},
    {{"t255o2l3c.o1l6al3ago2co1l9aaal3ago2co1l9aaal3agfg"}},
    {{"t255l2o2bgad.l6ddl2dabg."}},
    {{"mlt210l8o3d.p64dc#o2b.p64b.abagf#.p20f#ga.d.e.gf#.ed."}},
    {{"o2l8t255egaageddbcaageccaao3bagfeecco2l4msg..cmn"}},
}};

// The tunes the places and the briefing name by their number.
namespace tune {
inline constexpr int kOpening = 1;
// Tunes 2 and 3 set no octave and rely on the one tune 1 ends in, so they belong straight after
// it.
inline constexpr int kOpeningEnd = 2;
inline constexpr int kSecondPageEnd = 3;
// Number 18 is the entry at index 17.
inline constexpr int kItemFound = 18;
}  // namespace tune

}  // namespace korindel::episode3
