' Chapter one: the cottage's items, hazards and endings (tunes 11-31) and its one-off strings.
' the stairs and the wall safe
PLAY "t200l16cgcgcgcgcgcgcg"
PLAY "t255cdgdgdg"
' tune 11: the Envelope is taken
PLAY "t255o2l8fl4b-l8b-l4fl8fdcdo1l4b-p8o2l3b-o3l4dl8o2b-ao3l4c"
' tune 12: the Candle is taken
PLAY "t200o2l8cffaffcl10ff.p64al4fl8gggl4gl8feccl4cl8cl4dl8el3f"
' tune 13: the extinguisher is taken
PLAY "o3t255l6cp16l8cp16l16dl8co2b-ab-o3l4cl8ap8l4agl2fdc"
' tune 14: `At last, out of the Inferno!`
PLAY "o2l8t255egaageddbcaageccaao3bagfeecco2l4msg..cmn"
' tune 15: `You have managed to salvage...`
PLAY "o2l8t255gfeddefggfeddefgffddccl4t180f."
' tune 16: the Envelope in the salvage list
PLAY "o2l8t255gfeddefggfeddefgffddccl4t180f."
' tune 17: the Diary in the salvage list
PLAY "o2t255l8eefefeefgfedfeedcbggfedccp8o3cc"
' tune 18: `You open it up....`
PLAY "t255o2l2cl8dd#p8cp8l2f#"
' tune 19: burnt; blown up; after the diary's third page
PLAY "l8t200mlo1c..p16c.p32cp32c.p8e..dp32d.cp32c.o0bo1c..mn"
' tune 20: after the line ending ` different pieces`
PLAY "t120o2l8ggl4gdl8bbl4bgl8gbo3l4ddl8co2bl2al8abo3l4cc" : PLAY "o2l8bal4bgl8bgl4adl8f#al4g"
' tune 21: the key is taken
PLAY "l8t255mso2ea.o3co2b.ae.p8ea.o3co2b.ao3emfmn"
' tune 22: the Diary is spotted by Examine
PLAY "t240o3l8d#fgl8b-p8l8gl2b-"
' tune 23: burnt; the explosion; the fall
PLAY "t255l24o1aaao2bbbo3ccco4dddo5eeeo4dddo3ccco2bbbo1aaa"
' tune 24: the explosion
PLAY "t255l16o2cbacbacbacbacbacba"
' tune 25: `ABORT GAME`
PLAY "l64t120o3deg#f#ggc#d#edc#ccaa#g#fc#"
' tune 26: the extinguisher is used up
PLAY "t255o1l15deffedo2deffedo3deffedo4deffedo5deffed"
' tune 27: the extinguisher is used up (background, while the words flash)
PLAY "o4l12t255ba#ag#gf#fed#dc#c"
' tune 28: `Won't Open!`; the Candle in the salvage list
PLAY "t32l64o2cdefgabagfedcdefgabagfed"
' tune 29: `Nothing at all!`
PLAY "l8o2t240d..e.p16mlagb."
' tune 30: the extinguisher puffs (one of two)
PLAY "t255l16o1bo4d#o2fc"
' tune 31: the extinguisher puffs (the other); `Absolutely no use at all!`
PLAY "t255l16o1bo4dg#o2f"
