' Chapter three: the places of London (tunes 14-26), played in the foreground as the visits play them.
' tune 14: place 23
PLAY "t120o3l8dl16gl12bl16al12gl8el4al8dl16f#l12ao4cl8ed"
' tune 15: place 28
PLAY "t180o2l4eal8eao3l4c#o2l8ao3c#l4el8ee-f#e.p16eec#o2ag#f#.g#a."
' tune 16: place 34
PLAY "t240mll4o3dfgb-l2gl4o2ao3cdfl2dl4co2bagl2bl4bmn"
' tune 17: place 36
PLAY "t150o2l8cdegffaggo3co2bo3co2gecdefgagfedeco1bo2cdo1gabo2mll3cl8" : PLAY "ccmn"
' tune 18: an item found or a lookup earned: places 3, 9, 13, 20, 28, 29
PLAY "t240o3l8d#fgl8b-p8l8gl2b-"
' tune 19: place 21
PLAY "t150mlo2l8da.gd.p32da.p32ga..p64gdmn"
' tune 20: place 2
PLAY "o3t255l6cp16l8cp16l16dl8co2b-ab-o3l4cl8ap8l4agl2fdc"
' tune 21: places 4, 6 (watch sold), 30 (story sold), 33
PLAY "t180msl8o1abo2c#o1babp8o2c#..o1babp8o2c#..o1abbamn"
' tune 22: place 1
PLAY "t240o2l8ggl2gp8l8gggl2gp8l8gggl4bl8bbbl4bl8bbbo3l4dl8ddd" : PLAY "l4dl8dddl2gl3f#l8c#l4edco2agl8f#gl4al8gal4g"
' tune 23: place 30
PLAY "t255o2l3c.o1l6al3ago2co1l9aaal3ago2co1l9aaal3agfg"
' tune 24: place 5
PLAY "t255l2o2bgad.l6ddl2dabg."
' tune 25: place 8
PLAY "mlt210l8o3d.p64dc#o2b.p64b.abagf#.p20f#ga.d.e.gf#.ed."
' tune 26: place 7
PLAY "o2l8t255egaageddbcaageccaao3bagfeecco2l4msg..cmn"
