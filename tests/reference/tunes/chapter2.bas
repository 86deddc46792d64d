' Chapter two: the shard and map puzzles.
' tune 1: chapter title; after the final answer
PLAY "l4t200mlo1go2cde..p16msemledcdco1ap48go2cde..p16msemledcd.dp32" : PLAY "l4t200mlo1go2cde2ceo2dcdefgegfdo1bo2c..mn"
' tune 2: shard puzzle solved
PLAY "t255o3l4cl12cccl8dcdl4el12eeel8fefl4gl12gggl8agal4o4cl12cccc"
' tune 4: clue banners
PLAY "t60o3l16p32l32g#l16al3bp32l32al16g#l32ag#l4el16o2bo3c#" : PLAY "o2l3el16o1bo2c#o1l2el4"
' tune 5: map puzzle solved
PLAY "t255o1l15deffedo2deffedo3deffedo4deffedo5deffed"
' tune 7: start of the moves of each puzzle
PLAY "l64t120o3deg#f#ggc#d#edc#ccaa#g#fc#"
' tune 8: help
PLAY "t64l64o2cdefgabagfedcdefgabagfed"
' tune 9: a puzzle is solved
PLAY "t240o3l8d#fgl8b-p8l8gl2b-"
' tune 10: money text and map summary
PLAY "o2l4t240;defgafaa;a-ea-a-ge-gg;defgafa;o3dc;o2afa;o3c..."
' tune 11: board screen set-up
PLAY "l8t255o3bo4cdo3bo4co3abgaf#t120gbt200dp8t255o4" : PLAY "cdecdo3bo4co3abgt120f#at200dp8t255" : PLAY "ef#gdef#gef#g#aef#g#ag#abo4co3bo4cdeco3af#gdgbt120g"
' tune 12: map introduction
PLAY "o3t255l6cp16l8cp16l16dl8co2b-ab-o3l4cl8ap8l4agl2fdc"
