' The journal's island in the close-up of chapter four, facing north at
' scale 6: its label, outline, land, lake and town, and the compass.
SCREEN 1
COLOR 1,0
LINE (0,0)-(320,200),2,BF
VIEW (31,3)-(286,195),0,3
LINE (10,22)-(242,175),0,BF
PSET (200,40),0
DRAW "c3s 6"
DRAW "br2d4r4u2d6u4r4br2bu4"
PSET (128,76),0
DRAW "s 6a 0"
DRAW "c3f 6d 3d 0f 2f 5g 7d 3g 6l 8l 0h 3u 2u 6e 5h 6u 7e 3e 4f 4r 1f2"
PAINT (125,79),1,3
CIRCLE (118,86),6,0
PAINT (118,86),0,0
CIRCLE (122,100),6,2
PAINT (122,100),2,2
CIRCLE (210,150),5,3
LINE (200,150)-(220,150),3
LINE (210,140)-(210,160),3
LINE (205,142)-(210,140),3
LINE (210,140)-(215,142),3
PSET (204,130),0
DRAW "s4c3a0"
DRAW "br2d8u8f8u8br2"
