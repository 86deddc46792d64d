' Curves and arcs that run off the screen, some centred off it; the
' radii of negative angles stay on the screen.
SCREEN 1
CIRCLE (0,0),40,1
CIRCLE (319,0),55,2,,,1
CIRCLE (0,199),60,3,,,0.5
CIRCLE (319,199),45,1,,,2
CIRCLE (160,-20),50,2
CIRCLE (160,215),40,3,,,1
CIRCLE (-30,100),60,1,,,1.5
CIRCLE (345,100),50,2
CIRCLE (160,100),170,3
CIRCLE (160,100),130,1,,,1
CIRCLE (20,100),30,2,0.5,5
CIRCLE (300,100),30,3,3.5,2.5,1
CIRCLE (160,5),25,1,-3.5,-5.9
CIRCLE (160,195),25,2,-0.4,-2.7,1
