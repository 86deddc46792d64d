' expect: agreement 0.999
' The captain's map on the board of the map puzzle, drawn step by step as
' the chapter draws it: the coast and the island, the grid, the labels, the
' whirlpool's rings, the compass, the skull and crossbones and the year.
' The mode draws colour numbers above 3 as 3; the interpreter keeps the
' number itself, so where the game names 7, 9 or 14 this scene names 3.
' Not quite identical: small circles (the whirlpool's rings, the compass)
' come out differently, as in circles.bas; every line and fill is the same.
SCREEN 1
COLOR 1,1
LINE (0,0)-(320,200),1,BF
LINE (28,1)-(289,197),0,BF
VIEW (31,3)-(286,195),0,0
LINE (30,30)-(226,162),2,B
LINE (26,26)-(230,166),2,B
PAINT (100,25),3,2
PSET (42,22),4
DRAW "s4c0"
DRAW "u5er2fd5u3l4; bm + 8, + 3;"
DRAW "br20"
DRAW "u6r3fdgfdgl3u3r3; bm + 5, + 3;"
DRAW "br20"
DRAW "bm + 1, + 0; hu4er2fhl2gd4fr2e1; bm + 4, + 1;"
DRAW "br20"
DRAW "u6r3fd4gl3; bm + 8, + 0;"
DRAW "br20"
DRAW "r4l4u3r4l4u3r4; bm + 4, + 6;"
DRAW "br20"
DRAW "u3r4l4u3r4; bm + 4, + 6;"
DRAW "br20"
DRAW "bm + 1, + 0; r2eulrdgl2hu4er2f1; bm + 4, + 5;"
PSET (15,48),0
DRAW "c0"
DRAW "bm + 1, + 0; rlu6g2; bm + 8, + 6;"
DRAW "bd22bl8"
DRAW "bm + 4, + 0; l4uer2eu2hl2g1; bm + 8, + 5;"
DRAW "bd22bl8"
DRAW "bm + 0, - 1; fr2euhl2r2euhl2g1; bm + 8, + 5;"
DRAW "bd22bl8"
DRAW "bm + 3, + 0; u6g3r4; bm + 4, + 3;"
DRAW "bd22bl8"
DRAW "bm + 0, - 1; fr2eu2hl3u2r4; bm + 4, + 6;"
DRAW "bd22bl8"
DRAW "bm + 0, - 2; er2fdgl2hu4er2f1; bm + 4, + 5;"
LINE (56,104)-(79,92),2
LINE -(74,86),2
LINE -(78,82),2
LINE -(96,76),2
LINE -(130,44),2
LINE -(132,38),2
LINE -(134,36),2
LINE -(136,38),2
LINE -(140,42),2
LINE -(142,38),2
LINE -(146,44),2
LINE -(150,50),2
LINE -(158,62),2
LINE -(164,68),2
LINE -(174,72),2
LINE -(178,76),2
LINE -(182,82),2
LINE -(184,88),2
LINE -(182,92),2
LINE -(178,96),2
LINE -(174,104),2
LINE -(174,112),2
LINE -(168,120),2
LINE -(164,124),2
LINE -(160,124),2
LINE -(154,128),2
LINE -(152,126),2
LINE -(146,122),2
LINE -(140,120),2
LINE -(136,116),2
LINE -(134,112),2
LINE -(130,110),2
LINE -(126,112),2
LINE -(118,122),2
LINE -(114,126),2
LINE -(108,130),2
LINE -(100,134),2
LINE -(96,136),2
LINE -(92,134),2
LINE -(80,128),2
LINE -(74,124),2
LINE -(66,110),2
LINE -(60,108),2
LINE -(52,106),2
LINE -(56,104),2
PAINT (50,100),0,2
PAINT (70,100),1,2
LINE (30,52)-(226,52),2
LINE (30,74)-(226,74),2
LINE (30,96)-(226,96),2
LINE (30,118)-(226,118),2
LINE (30,140)-(226,140),2
LINE (58,30)-(58,162),2
LINE (86,30)-(86,162),2
LINE (114,30)-(114,162),2
LINE (142,30)-(142,162),2
LINE (170,30)-(170,162),2
LINE (198,30)-(198,162),2
PSET (78,40),0
DRAW "c3r8euhl6r6euhl8ger2d6"
DRAW "bm+10,-2;r6u2l6d4r6br2u3er5d3gl4r4edbr8bugl4hu2er4fbr2er4fd2"
DRAW "gl4hu2br8ud4u3er3fd2fe"
PSET (110,144),0
DRAW "c3brr5ebu5hl6gd5fbr10hu2er4fd2gl4br8bu4d2f2e2u2"
DRAW "br7bd4l4hu2er5d2l5"
PSET (103,110),1
DRAW "c0u6l5ger10ebl2bd6u2er4fd2gl4br8u4d4r3u3d3r3u4"
DRAW "br2d4u3er2fd2fe"
PSET (139,81),1
PSET (130,86),1
DRAW "c0u6ged3r5u3egd6br4u3d3ebr3u5d6ebr3u5d6e"
PSET (80,126),1
DRAW "c0r7ehfgl6u6ebd6br8fr4efhu3dhl4gd2bd"
DRAW "br9u5egd4e3g2f3ebr7l5u4r5d2l5"
PSET (172,135),3
CIRCLE (180,120),6,1
CIRCLE (180,120),9,1
CIRCLE (180,120),3,1
PSET (156,136),0
DRAW "c3ed6e3u3d6e3u3br3ged6u2er2d3br3u3d3egbr3u3d2e2r"
DRAW "br3bu3d6ebr2bd4u6r4d3l4br7huer3fdgl3br7huer3fdgl3br7egu6"
PSET (38,52),0
DRAW "c1hfu6f6u6fbd2c3br6r20bl10u6bd12u6bl10"
DRAW "e4bg4f4"
CIRCLE (61,49),3,3
PSET (188,100),3
DRAW "c3brr5ebu5hl6gd5fbr10hu2er4fd2fhgl4br8bu4d2f2e2u2br7bd4l4"
DRAW "hu2er5d2l5"
PSET (182,42),0
DRAW "c1e6d6e6d6br6e6d3l4r4d3br6e6r6g3l6r2f3"
PSET (168,64),0
DRAW "c1e6d3l4r4d3br6e6l4r7br6g6r6br6e6d3l4r4d3br6e6d6e6"
CIRCLE (58,140),8,3,,,1.5
PAINT (58,140),3,3
PSET (55,138),0
PSET (61,138),0
PSET (57,140),0
PSET (59,140),0
PSET (57,141),0
PSET (59,141),0
PSET (57,142),0
PSET (59,142),0
PSET (54,144),0
PSET (55,144),0
PSET (56,144),0
PSET (57,144),0
PSET (58,144),0
PSET (59,144),0
PSET (60,144),0
PSET (61,144),0
PSET (62,144),0
PSET (58,156),3
DRAW "c3bh6f12bh6bg6e12"
PSET (36,88),1
DRAW "c1e6lrbr4ger6g6br4e3r6g3l6e6r6br4ger6g6"
