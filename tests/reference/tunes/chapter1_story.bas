' Chapter one: the opening, the dying uncle and the diary (tunes 1-10).
' the opening
PLAY "t180l4mb"
PLAY "mf"
' the uncle's motif, climbing an octave each time
PLAY "l8t255o 1dfgg#" : PLAY "g#d#fc#c"
PLAY "l8t255o 2dfgg#" : PLAY "g#d#fc#c"
PLAY "l8t255o 3dfgg#" : PLAY "g#d#fc#c"
PLAY "l8t255o 4dfgg#" : PLAY "g#d#fc#c"
PLAY "l8t255o 5dfgg#" : PLAY "g#d#fc#c"
' tune 1: title (twice); start of the diary and after its first page
PLAY "t180o3l8p16l16g#l8al2b.p16l16al8g#l16ag#l2e." : PLAY "l8o2bo3c#o2l2el8o1bo2c#o1l1e"
' tune 2: the player declines to go on
PLAY "l8t255o3bo4cdo3bo4co3abgaf#t120gbt200dp8t255o4cdecdo3bo4c" : PLAY "o3abgt120f#at200dp8t255ef#gdef#gef#g#aef#g#ag#ab" : PLAY "o4co3bo4cdeco3af#gdgbt120g"
' tune 3: the walk to the cottage (twice)
PLAY "t120o2l8dl4gl8a#l8al8a#l8al4gl8a#l4al8d" : PLAY "l8gl8al8a#l4al8a#l4go1l8go1l8gp8"
' tune 4: a door or the window opens
PLAY "t255o3l8dedl2g.p16l8e.l4dp4l8dedl2gp16l8ed.o2b.a."
' tune 5: the wardrobe note is read
PLAY "o2l4t240;defgafaa;a-ea-a-ge-gg;defgafa;o3dc;o2afa;o3c."
' tune 6: the uncle's scene, four times
PLAY "t200o3l4gcdel2fl4ecl2dp64dl4el1c"
' tune 7: `He speaks...`; after the diary's second page
PLAY "o2t120l16msel4f.l16el4bl16t100ef.eb.de.db.ao2l4b.l8t240gabagemn"
' tune 8: after the uncle's hint
PLAY "l8t192o1cp32cl4p32cd#l8gp32gap32al4gl2d"
' tune 9: the Diary is taken
PLAY "t240o3l8gfl4el8eedel3fl4el8el4dl8ddcdl3el4cl8dl4e" : PLAY "l8eedel4fl8gl4al8al4gl8fl4el8dl4c"
' tune 10: the player goes on to chapter two
PLAY "t120mlo2l6cdl3mnffl8mlao3cl3mnddl8mldcp64l3co2mnb-l8b-al2a" : PLAY "l9mlb-ap64l3mnagl8mlagl3mnffl8mldfl3mnagl8gfl2f"
