' The game's own circles: the cottage's eye and arc and a flame, the
' map's whirlpool, compass and skull, the close-up's lakes and towns at
' every scale, the helicopter view's lake, town and compass.
SCREEN 1
COLOR 1,1
LINE (0,0)-(319,199),1,BF
CIRCLE (55,17),4,0,,,0.65
PAINT (55,17),0,0
CIRCLE (52,17),2,0,4.71,1.57
CIRCLE (120,30),4,2
PAINT (120,30),2,2
CIRCLE (180,120),6,1
CIRCLE (180,120),9,1
CIRCLE (180,120),3,1
CIRCLE (61,49),3,3
CIRCLE (58,140),8,3,,,1.5
PAINT (58,140),3,3
VIEW (31,3)-(286,195),0,3
CIRCLE (30,60),2,0
CIRCLE (30,90),2,2
PAINT (30,90),2,2
CIRCLE (80,60),4,0
CIRCLE (80,90),4,2
PAINT (80,90),2,2
CIRCLE (130,60),6,0
CIRCLE (130,90),6,2
PAINT (130,90),2,2
CIRCLE (180,60),8,0
CIRCLE (180,90),8,2
PAINT (180,90),2,2
CIRCLE (40,140),4,0
PAINT (40,140),0,0
CIRCLE (60,150),4,2
PAINT (60,150),2,2
CIRCLE (210,150),5,3
LINE (200,150)-(220,150),3
LINE (210,140)-(210,160),3
