' The board of the journal puzzle as the chapter sets it up: the screen's
' frame, the viewport, the board's inner and outer frames with all outside
' them whitened, and the column letters and row digits drawn glyph by glyph.
SCREEN 1
COLOR 0,1
LINE (0,0)-(320,200),1,BF
LINE (28,1)-(289,197),0,BF
VIEW (31,3)-(286,195),3,4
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
